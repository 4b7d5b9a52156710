/*
 * Binds text names to the members of the battle's interface components, so that fields can be
 * filled and operations called by name. RegisterUiBattleTypes hands one registry through four
 * groups, and each entry gives a type, its base where it has one to declare, then its fields and
 * operations. The quoted names stand apart from the C++ ones, as OnTapClip does for _onTapClip: a
 * member can be renamed alone, while a changed string has to change wherever that name is used.
 * The only state kept here is a sprite-name codec in each of two groups.
 */
#include "game/ui/battle/register_ui_battle.h"

#include <string>

#include "engine/audio/audio_clip_field.h"
#include "engine/core/log.h"
#include "engine/ui/sprite_catalogue.h"
#include "game/ui/battle/tap_to_continue.h"
#include "game/ui/battle/ui_boss_life.h"
#include "game/ui/battle/ui_fade.h"
#include "game/ui/battle/ui_follow_target.h"
#include "game/ui/battle/ui_game_over_panel.h"
#include "game/ui/battle/ui_in_game_stars.h"
#include "game/ui/battle/ui_links.h"
#include "game/ui/battle/ui_on_game_panel.h"
#include "game/ui/battle/ui_platform_notices.h"
#include "game/ui/battle/ui_player_panel.h"
#include "game/ui/battle/ui_pop_up_panel.h"
#include "game/ui/battle/ui_resume_timer.h"
#include "game/ui/battle/ui_revealing_text.h"
#include "game/ui/battle/ui_reward_slot.h"
#include "game/ui/battle/ui_rewards_panel.h"
#include "game/ui/battle/ui_sound_fx.h"
#include "game/ui/battle/ui_spell_slot.h"
#include "game/ui/battle/ui_used_potions_panel.h"
#include "game/ui/battle/ui_victory_star.h"

namespace game {
namespace {

using engine::OperationArg;

void RegisterFramework(engine::TypeRegistry& r) {
  // The non-template base is registered as "UiPanel", and the panels below declare it through Base
  // instead of listing these operations again. A pointer to a virtual member calls the override of
  // the actual object, so a panel with its own GoIn or OutEvent needs no entry of its own for it.
  r.Component<UiPanelBase>("UiPanel")
      .Field("StartHidden", &UiPanelBase::StartHidden)
      .Operation("GoIn", &UiPanelBase::GoIn)
      .Operation("GoOut", &UiPanelBase::GoOut)
      .Operation("InEvent", &UiPanelBase::InEvent)
      .Operation("OutEvent", &UiPanelBase::OutEvent)
      .Operation("GoInDelayed", &UiPanelBase::GoInDelayed);
  r.Component<UiPopUpPanel>("UiPopUpPanel")
      .Base<UiPanelBase>()
      .Field("Title", &UiPopUpPanel::Title)
      .Field("Message", &UiPopUpPanel::Message)
      .Field("OkButtonText", &UiPopUpPanel::OkButtonText)
      .Field("CancelButtonText", &UiPopUpPanel::CancelButtonText)
      .Field("AlertColorTop", &UiPopUpPanel::AlertColorTop)
      .Field("AlertColorBottom", &UiPopUpPanel::AlertColorBottom)
      .Field("NormalColorTop", &UiPopUpPanel::NormalColorTop)
      .Field("NormalColorBottom", &UiPopUpPanel::NormalColorBottom)
      .Operation("Ok", &UiPopUpPanel::Ok);
  r.Component<UiSoundFX>("UiSoundFX");
  // Follow is given nothing but a name to pick a link by, so a link without one could not be
  // reached; hence Name is required while OnFollow may be left out.
  r.Record<UiLink>("UiLink").Field("Name", &UiLink::Name, {.required = true}).Field("OnFollow", &UiLink::OnFollow);
  r.Component<UiLinks>("UiLinks")
      .Field("Links", &UiLinks::Links)
      .Operation("Follow", std::function<void(UiLinks&, const OperationArg&)>([](UiLinks& l, const OperationArg& a) {
        std::string name;
        // The argument comes in as a general OperationArg and has to be turned into a string
        // first. When that fails, the received value is logged and no link is followed.
        if (engine::ArgTo(a, name)) l.Follow(name);
        else engine::LogError("UiLinks.Follow: expected a link's name, got {}", engine::ArgToText(a));
      }));
  // With Animator left empty, FadeIn still moves the overlay to its place below the panel, but
  // neither fade plays.
  r.Component<UiFade>("UiFade").Field("Animator", &UiFade::Animator);
  r.Component<TapToContinue>("TapToContinue")
      .Field("Text", &TapToContinue::text)
      .Field("OnTapClip", &TapToContinue::_onTapClip);
  r.Component<UiRevealingText>("UiRevealingText")
      .Field("Pause", &UiRevealingText::pause)
      .Field("OnTextRevealed", &UiRevealingText::OnTextRevealed);
  r.Component<UiFollowTarget>("UiFollowTarget").Field("Target", &UiFollowTarget::target).Field("Rect", &UiFollowTarget::rect);
  r.Component<UiPlatformNotices>("UiPlatformNotices")
      .Field("Toast", &UiPlatformNotices::Toast)
      .Field("ShortSeconds", &UiPlatformNotices::ShortSeconds)
      .Field("LongSeconds", &UiPlatformNotices::LongSeconds);
}

void RegisterHud(engine::TypeRegistry& r) {
  r.Component<UiOnGamePanel>("UiOnGamePanel")
      .Base<UiPanelBase>()
      .Field("ScoreTextOnGame", &UiOnGamePanel::ScoreTextOnGame)
      .Field("Timer", &UiOnGamePanel::Timer)
      .Field("GoldText", &UiOnGamePanel::GoldText);
  r.Component<UiSpellSlot>("UiSpellSlot")
      .Base<SpellSlot>()
      .Field("Icon", &UiSpellSlot::icon)
      .Field("Cooldown", &UiSpellSlot::cooldown)
      .Field("Animator", &UiSpellSlot::_animator)
      .Field("CooldownText", &UiSpellSlot::CooldownText);
  // In and Out are this panel's own operations and distinct from the GoIn and GoOut it has through
  // UiPanelBase. LostStar belongs to the whole row, while the single star registered next calls
  // its counterpart Lost.
  r.Component<UiInGameStars>("UiInGameStars")
      .Base<UiPanelBase>()
      .Operation("Default", &UiInGameStars::Default)
      .Operation("LostStar", &UiInGameStars::LostStar)
      .Operation("In", &UiInGameStars::In)
      .Operation("Out", &UiInGameStars::Out);
  r.Component<UiInGameStar>("UiInGameStar")
      .Field("Animator", &UiInGameStar::animator)
      .Operation("Default", &UiInGameStar::Default)
      .Operation("Lost", &UiInGameStar::Lost);
  // Duration is the time of a movement after a hit. The filling when the bar comes in passes its
  // own 2.5 seconds, so changing this field leaves that one as it is. The boss and the current
  // progress are run-time state and stay unregistered.
  r.Component<UiBossLife>("UiBossLife")
      .Base<UiPanelBase>()
      .Field("LifeBar", &UiBossLife::_lifeBar)
      .Field("Duration", &UiBossLife::_duration)
      .Operation("Clear", &UiBossLife::Clear);
  r.Component<UiResumeTimer>("UiResumeTimer")
      .Field("Text", &UiResumeTimer::Text)
      .Operation("SetText", std::function<void(UiResumeTimer&, const OperationArg&)>([](UiResumeTimer& t, const OperationArg& a) {
        std::string text;
        // Handled as in UiLinks.Follow: an argument that does not convert to a string is logged
        // and SetText is not called.
        if (engine::ArgTo(a, text)) t.SetText(text);
        else engine::LogError("UiResumeTimer.SetText: expected a text, got {}", engine::ArgToText(a));
      }))
      .Operation("Resume", &UiResumeTimer::Resume);
}

void RegisterResults(engine::TypeRegistry& r) {
  // The field options below store the address of this codec, so it must outlive the call; static
  // gives it the lifetime of the program, where a plain local would leave a dangling pointer.
  static const engine::SpriteNameCodec spriteName;
  r.Component<UiVictoryStar>("UiVictoryStar").Operation("Disable", &UiVictoryStar::Disable).Operation("Win", &UiVictoryStar::Win);
  r.Component<UiRewardSlot>("UiRewardSlot")
      .Field("GlowClip", &UiRewardSlot::_glowClip)
      .Field("Icon", &UiRewardSlot::Icon)
      .Field("Disable", &UiRewardSlot::Disable)
      .Field("Text", &UiRewardSlot::Text)
      .Operation("Glow", &UiRewardSlot::Glow);
  r.Component<UiRewardsPanel>("UiRewardsPanel")
      .Base<UiPanelBase>()
      .Field("Icon", &UiRewardsPanel::Icon)
      .Field("Description", &UiRewardsPanel::Description)
      .Field("Title", &UiRewardsPanel::Title)
      .Field("Amount", &UiRewardsPanel::Amount)
      .Field("RewardClip", &UiRewardsPanel::_rewardClip);
  // GoldZiggle and LevelZiggle are registered beside the inherited panel operations, so content
  // can call them by name without going through GoIn.
  r.Component<UiPlayerPanel>("UiPlayerPanel")
      .Base<UiPanelBase>()
      .Field("GoldText", &UiPlayerPanel::GoldText)
      .Field("LevelText", &UiPlayerPanel::LevelText)
      .Field("ExpFill", &UiPlayerPanel::ExpFill)
      .Field("GoldSoundFX", &UiPlayerPanel::_goldSoundFX)
      .Field("Duration", &UiPlayerPanel::duration)
      .Operation("GoldZiggle", &UiPlayerPanel::GoldZiggle)
      .Operation("LevelZiggle", &UiPlayerPanel::LevelZiggle);
  using P = UiGameOverPanel;
  // GoIn only brings the panel in; the counting of score, gold and experience starts with
  // GameOverPanelIn, which therefore has to be called as well. ContinueOrRestart takes a bool,
  // true for the same battle again, and OutEvent later invokes OnRestart or OnContinueAfterWin
  // accordingly. GameSuccesGraphic is spelled alike in the string and the member, and content must
  // use that spelling.
  r.Component<P>("UiGameOverPanel")
      .Base<UiPanelBase>()
      .Field("StarsProgressInterval", &P::StarsProgressInterval)
      .Field("UiRewardSlotPrefab", &P::UiRewardSlotPrefab)
      .Field("ScoreProgressDuration", &P::ScoreProgressDuration)
      .Field("ExperienceProgressDuration", &P::ExperienceProgressDuration)
      .Field("ScoreTextGameOver", &P::ScoreTextGameOver)
      .Field("BestScoreTextGameOver", &P::BestScoreTextGameOver)
      .Field("GoldsWinTextGameOver", &P::GoldsWinTextGameOver)
      .Field("CurrentLevelTextGameOver", &P::CurrentLevelTextGameOver)
      .Field("ExperienceTextGameOver", &P::ExperienceTextGameOver)
      .Field("LevelUpText", &P::LevelUpText)
      .Field("ExperienceSlider", &P::ExperienceSlider)
      .Field("AnimatorGameOver", &P::AnimatorGameOver)
      .Field("NextButtons", &P::NextButtons)
      .Field("RewardsContent", &P::RewardsContent)
      .Field("AdsRewardsContent", &P::AdsRewardsContent)
      .Field("RewardsSeparator", &P::RewardsSeparator)
      .Field("RewardsAdsSprite", &P::RewardsAdsSprite, {.codec = &spriteName})
      .Field("LevelUpSound", &P::_levelUpSound)
      .Field("GameOverGraphic", &P::GameOverGraphic)
      .Field("GameSuccesGraphic", &P::GameSuccesGraphic)
      .Field("Stars", &P::Stars)
      .Field("OnRestart", &P::OnRestart)
      .Field("OnContinueAfterWin", &P::OnContinueAfterWin)
      .Operation("GameOverPanelIn", &P::GameOverPanelIn)
      .Operation("EnableButtons", &P::EnableButtons)
      .Operation("RewardedAdsCall", &P::RewardedAdsCall)
      .Operation("ContinueOrRestart", &P::ContinueOrRestart);
}

void RegisterPotions(engine::TypeRegistry& r) {
  // A separate codec from the one in RegisterResults, static for the same reason:
  // EmptyPotionSprite's options keep its address.
  static const engine::SpriteNameCodec spriteName;
  r.Component<UiUsedPotionsPanel>("UiUsedPotionsPanel")
      .Field("UsedAnimator", &UiUsedPotionsPanel::UsedAnimator)
      .Field("ChangeAnimator", &UiUsedPotionsPanel::ChangeAnimator)
      .Field("EmptyPotionSprite", &UiUsedPotionsPanel::EmptyPotionSprite, {.codec = &spriteName})
      .Field("GoButton", &UiUsedPotionsPanel::GoButton)
      .Field("BackButton", &UiUsedPotionsPanel::BackButton);
  r.Component<UiUsedPotionSlot>("UiUsedPotionSlot")
      .Field("PotionImage", &UiUsedPotionSlot::PotionImage)
      .Field("Description", &UiUsedPotionSlot::Description)
      .Field("MultiplierType", &UiUsedPotionSlot::MultiplierType);
  r.Component<UiChangeUsedPotionsSlot>("UiChangeUsedPotionsSlot")
      .Field("Icon", &UiChangeUsedPotionsSlot::Icon)
      .Field("Mark", &UiChangeUsedPotionsSlot::Mark)
      .Field("Amount", &UiChangeUsedPotionsSlot::Amount)
      .Field("Animator", &UiChangeUsedPotionsSlot::animator)
      .Field("Use", &UiChangeUsedPotionsSlot::Use);
}

}  // namespace

void RegisterUiBattleTypes(engine::TypeRegistry& registry) {
  // This group comes first because it registers UiPanelBase, which panels in the HUD and results
  // groups name as their base.
  RegisterFramework(registry);
  RegisterHud(registry);
  RegisterResults(registry);
  RegisterPotions(registry);
}

}  // namespace game

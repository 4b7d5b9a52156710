/*
 * Registers the components of the start-up screens, the main menu and the mission selection with
 * the reflection registry. RegisterUiMenusTypes is the single entry point and passes the registry
 * through three local helpers, one for each of those groups. Fields make members available to
 * content under the quoted names, and operations let buttons and animations call methods by name.
 * A new component goes into the helper of its group, and a new operation must be listed here
 * before content can call it.
 */
#include "game/ui/menus/register_ui_menus.h"

#include "engine/audio/audio_clip_field.h"
#include "engine/core/reflection.h"
#include "engine/ui/sprite_catalogue.h"
#include "game/ui/battle/ui_panel.h"
#include "game/ui/menus/ui_first_fading.h"
#include "game/ui/menus/ui_hidle_panel.h"
#include "game/ui/menus/ui_leaderboard_panel.h"
#include "game/ui/menus/ui_level_row.h"
#include "game/ui/menus/ui_levels_panel.h"
#include "game/ui/menus/ui_pre_on_game_panel.h"
#include "game/ui/menus/ui_rate_dialog.h"
#include "game/ui/menus/ui_starter.h"
#include "game/ui/menus/ui_survival_button.h"
#include "game/ui/menus/ui_transition_scene.h"

namespace game {
namespace {

// Members with a leading underscore appear to content without it, as _imageFill does under
// "ImageFill". Both names have to be kept in step by hand.
void RegisterStartUp(engine::TypeRegistry& r) {
  // "OutEvent" is an operation here because this component does not name UiPanelBase as its base,
  // unlike the panels further down.
  r.Component<UiTransitionScene>("UiTransitionScene")
      .Field("ScenesName", &UiTransitionScene::ScenesName)
      .Field("ImageFill", &UiTransitionScene::_imageFill)
      .Field("TextVersion", &UiTransitionScene::_textVersion)
      .Field("Animator", &UiTransitionScene::_animator)
      .Operation("OutEvent", &UiTransitionScene::OutEvent);
  r.Component<UiStarter>("UiStarter")
      .Field("DisableThis", &UiStarter::DisableThis)
      .Field("TutorialPanel", &UiStarter::TutorialPanel)
      .Field("ButtonSound", &UiStarter::_buttonSound)
      .Operation("Begin", &UiStarter::Begin);
  r.Component<UiFirstFading>("UiFirstFading")
      .Field("Animator", &UiFirstFading::_animator)
      .Field("VersionText", &UiFirstFading::_versionText)
      .Operation("Hide", &UiFirstFading::Hide);
}

// The panels in this group name UiPanelBase as their base, so their entries hold just what each
// one adds.
void RegisterMainMenu(engine::TypeRegistry& r) {
  r.Component<UiHidlePanel>("UiHidlePanel")
      .Base<UiPanelBase>()
      .Field("QuestAlertButtonAnimator", &UiHidlePanel::QuestAlertButtonAnimator)
      .Field("SpellsAlertButtonAnimator", &UiHidlePanel::SpellsAlertButtonAnimator)
      .Field("SpellsAlertUpgradeButtonAnimator", &UiHidlePanel::SpellsAlertUpgradeButtonAnimator)
      .Field("RateUsButton", &UiHidlePanel::RateUsButton)
      .Operation("RefreshAlertButtons", &UiHidlePanel::RefreshAlertButtons)
      .Operation("PlayMode", &UiHidlePanel::PlayMode)
      .Operation("ClicRateButton", &UiHidlePanel::ClicRateButton)
      .Operation("ShowLeaderBoard", &UiHidlePanel::ShowLeaderBoard);
  // Adds no field or operation of its own; the entry is what makes the type known by name.
  r.Component<UiHidleFirstStartPanel>("UiHidleFirstStartPanel").Base<UiPanelBase>();
  // The dialog has four operations and no field for the buttons, so a button reaches its answer
  // through the operation's name alone.
  r.Component<UiRateDialog>("UiRateDialog")
      .Base<UiPanelBase>()
      .Field("Title", &UiRateDialog::Title)
      .Field("Message", &UiRateDialog::Message)
      .Operation("Rate", &UiRateDialog::Rate)
      .Operation("Refuse", &UiRateDialog::Refuse)
      .Operation("Postpone", &UiRateDialog::Postpone)
      .Operation("Feedback", &UiRateDialog::Feedback);
  r.Component<UiLeaderboardPanel>("UiLeaderboardPanel")
      .Base<UiPanelBase>()
      .Field("Leaderboard", &UiLeaderboardPanel::Leaderboard)
      .Field("Rows", &UiLeaderboardPanel::Rows)
      .Field("Empty", &UiLeaderboardPanel::Empty);
}

void RegisterMissionSelect(engine::TypeRegistry& r) {
  // Static because the field options below keep to its address, which must not end with this call.
  static const engine::SpriteNameCodec spriteName;
  // The spelling "ShurtCut" is part of the content names. Changing it here means changing it in
  // the content that uses it as well.
  r.Component<UiLevelsPanel>("UiLevelsPanel")
      .Base<UiPanelBase>()
      .Field("UiLevelRowPrefab", &UiLevelsPanel::UiLevelRowPrefab)
      .Field("Content", &UiLevelsPanel::Content)
      .Field("ScrollRect", &UiLevelsPanel::scrollRect)
      .Field("QuestShurtCut", &UiLevelsPanel::_questShurtCut)
      .Field("SpellsShurtCut", &UiLevelsPanel::_spellsShurtCut)
      .Operation("Continue", &UiLevelsPanel::Continue);
  // Of this row's fields, only the two star sprites use the sprite codec; the others rely on the
  // registry's handling of their own types.
  r.Component<UiLevelRow>("UiLevelRow")
      .Field("Animator", &UiLevelRow::Animator)
      .Field("Button", &UiLevelRow::Button)
      .Field("Name", &UiLevelRow::Name)
      .Field("Missions", &UiLevelRow::Missions)
      .Field("Stars", &UiLevelRow::Stars)
      .Field("Lock", &UiLevelRow::Lock)
      .Field("UnlockDuration", &UiLevelRow::UnlockDuration)
      .Field("StarUnable", &UiLevelRow::StarUnable, {.codec = &spriteName})
      .Field("StarDisable", &UiLevelRow::StarDisable, {.codec = &spriteName})
      .Field("UnlockSound", &UiLevelRow::_unlockSound)
      .Operation("Clic", &UiLevelRow::Clic);
  r.Component<UiSurvivalButton>("UiSurvivalButton").Field("Lock", &UiSurvivalButton::Lock).Operation("Click", &UiSurvivalButton::Click);
  // The members begin in lower case and the content names in upper case, so titleText is authored
  // as "TitleText".
  r.Component<UiPreOnGamePanel>("UiPreOnGamePanel")
      .Base<UiPanelBase>()
      .Field("TitleText", &UiPreOnGamePanel::titleText)
      .Field("MissionText", &UiPreOnGamePanel::missionText)
      .Field("UiRewardSlotPrefab", &UiPreOnGamePanel::uiRewardSlotPrefab)
      .Field("RewardsParent", &UiPreOnGamePanel::rewardsParent)
      .Field("IconSpell", &UiPreOnGamePanel::iconSpell)
      .Operation("StartGame", &UiPreOnGamePanel::StartGame);
}

}  // namespace

// No group uses a type of another group as a base, so the helpers don't build on each other.
void RegisterUiMenusTypes(engine::TypeRegistry& registry) {
  RegisterStartUp(registry);
  RegisterMainMenu(registry);
  RegisterMissionSelect(registry);
}

}  // namespace game

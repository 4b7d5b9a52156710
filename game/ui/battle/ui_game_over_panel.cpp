/*
 * Runs the results screen: it replays what a battle earned, offers an extra bonus for a rewarded
 * ad, and leads on to the next battle. NewGame notes the best score and experience before the
 * battle; GameOver resets the display to those values and builds the reward slots. GameOverPanelIn
 * then starts Sequence, which plays stars, score, gold, experience and first-time rewards one
 * after another and ends by showing the buttons. The counts change only the panel's own gold and
 * lastExperience, never the player; the player is paid here only for a completed ad.
 * ContinueOrRestart stores the choice that OutEvent acts on.
 */
#include "game/ui/battle/ui_game_over_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/ui/composite_format.h"
#include "game/core/extension.h"
#include "game/core/game_manager.h"
#include "game/core/game_platform.h"
#include "game/core/game_settings.h"
#include "game/missions/levels_manager.h"
#include "game/progression/items/item_manager.h"
#include "game/progression/player/player.h"
#include "game/services/audio_manager.h"
#include "game/ui/battle/battle_texts.h"
#include "game/ui/battle/ui_rewards_panel.h"
#include "platform/services.h"

namespace game {
namespace {

// Null without a missions manager or a current mission, so callers must check before reading
// rewards.
const Level* CurrentMission() {
  LevelsManager* missions = LevelsManager::Instance();
  return missions ? missions->CurrentLevel() : nullptr;
}

// A battle without a current mission counts as not won, so it shows the game-over graphics and
// plays no victory stars.
bool Won() {
  LevelsManager* missions = LevelsManager::Instance();
  return missions && missions->CurrentLevel() && static_cast<bool>(missions->IsSuccess);
}

// First-time rewards are presented after a mission won for the first time only.
bool FirstTimeRewards() {
  LevelsManager* missions = LevelsManager::Instance();
  return missions && missions->CurrentLevel() && missions->ItemReward;
}

// Without settings the format is empty, and the number is still formatted and shown.
std::string ScoreFormat() {
  GameSettings* settings = GameSettings::Instance();
  return settings ? settings->ScoreFormat : "";
}

void SetText(const engine::Ref<engine::Text>& ref, std::string_view text) {
  if (engine::Text* t = ref.Get()) t->SetText(text);
}

void SetShown(const engine::Ref<engine::GameObject>& ref, bool shown) {
  if (engine::GameObject* o = ref.Get()) o->SetActive(shown);
}

// Switches the parent of the referenced object, so whatever sits beside the slots under that
// parent appears and disappears with them. An object without a parent is left alone.
void SetParentShown(const engine::Ref<engine::GameObject>& ref, bool shown) {
  if (engine::GameObject* o = ref.Get())
    if (engine::Transform* parent = o->transform().Parent()) parent->gameObject().SetActive(shown);
}

// Formats in two steps: the score is rounded down and written in the settings' number format, then
// that string is placed in the text. A counting value of 1234.9 is thus shown as 1234, never ahead
// of the points reached.
std::string Best(double score) {
  return engine::FormatComposite(BattleText("BestScoreFormat"),
                                 {engine::FormatNumber(static_cast<int64_t>(std::floor(score)), ScoreFormat())});
}

std::string GoldWon(double value) {
  return engine::FormatComposite(BattleText("GoldWonFormat"), {static_cast<int64_t>(value)});
}

float FrameSeconds(engine::World& world) { return world.time().deltaTime; }

}  // namespace

void UiGameOverPanel::OnCreate() {
  UiPanel<UiGameOverPanel>::OnCreate();
  onNewGame_ = GameManager::OnNewGameEvent().Listen([this] { NewGame(); });
  onGameOver_ = GameManager::OnGameOverEvent().Listen([this] { GameOver(); });
}

void UiGameOverPanel::OnDestroy() {
  UiPanel<UiGameOverPanel>::OnDestroy();
  // The events belong to GameManager and the ads service while the handlers capture this panel, so
  // the subscriptions must end with it.
  onNewGame_.Reset();
  onGameOver_.Reset();
  adCompleted_.Reset();
  adSkipped_.Reset();
}

void UiGameOverPanel::NewGame() {
  Player* player = Player::Instance();
  if (!player) return;
  // Taken at the start because by the game over the player's best score may already include this
  // battle; ScoreProgress needs the old one to tell when it is beaten.
  lastBestScore = static_cast<int>(static_cast<float>(player->BestScore));
  // A separate copy, since ExperienceProgress adds points to it one by one and must not give the
  // player the same experience twice.
  lastExperience = player->Experience.Clone();
}

// ---- preparation ------------------------------------------------------------------------------------

UiRewardSlot* UiGameOverPanel::NewSlot(engine::GameObject& parent, bool enabled) {
  const engine::GameObject* prefab = UiRewardSlotPrefab.Get();
  // Callers must expect null, both here and when the prefab carries no UiRewardSlot. Item slots
  // are then skipped, while a missing gold or experience slot ends the filling of its row.
  if (!prefab) return nullptr;
  engine::GameObject& made = world().Instantiate(*prefab, &parent.transform());
  UiRewardSlot* slot = made.GetComponent<UiRewardSlot>();
  if (slot) slot->SetEnable(enabled);
  return slot;
}

void UiGameOverPanel::GameOver() {
  if (engine::Animator* a = Animator()) a->speed = 1;
  adsRewarded = false;
  // GoldsProgress adds to this running total, so it has to start at zero for each game over.
  gold = 0;
  ManageFailOrSuccess();
  InitRewardAdsSlot();

  const std::string format = ScoreFormat();
  SetText(ScoreTextGameOver, engine::FormatNumber(int64_t{0}, format));
  SetText(GoldsWinTextGameOver, GoldWon(0));
  // The screen opens on the state before the battle, with no score or gold and the old best score,
  // level and experience, so that the routines have something to count up from.
  SetText(BestScoreTextGameOver, Best(lastBestScore));
  SetText(CurrentLevelTextGameOver, engine::FormatComposite(BattleText("LevelFormat"), {int64_t{lastExperience.Level}}));
  ShowExperience();
  if (engine::Text* t = LevelUpText.Get()) t->gameObject().SetActive(false);
  for (const auto& button : NextButtons) SetShown(button, false);
}

void UiGameOverPanel::ManageFailOrSuccess() {
  const bool won = Won();
  for (const auto& o : GameOverGraphic) SetShown(o, !won);
  for (const auto& o : GameSuccesGraphic) SetShown(o, won);
  if (won)
    for (const auto& star : Stars)
      if (UiVictoryStar* s = star.Get()) s->Disable();
  engine::GameObject* content = RewardsContent.Get();
  const Level* mission = CurrentMission();
  // Returning here leaves the slots of an earlier battle in rewardSlots; RewardsProgress does not
  // touch them, because Sequence starts it only when FirstTimeRewards holds.
  if (!content || !mission || !FirstTimeRewards()) {
    SetParentShown(RewardsContent, false);
    SetShown(RewardsSeparator, false);
    return;
  }
  SetParentShown(RewardsContent, true);
  SetShown(RewardsSeparator, true);
  Extension::DestroyChildren(content->transform());
  rewardSlots.clear();
  ItemManager* items = ItemManager::Instance();
  UiRewardSlot* goldSlot = NewSlot(*content, false);
  UiRewardSlot* expSlot = NewSlot(*content, false);
  if (!goldSlot || !expSlot) return;
  goldSlot->Show(items ? items->GoldIcon : "", engine::FormatNumber(int64_t{mission->Gold}, ""));
  expSlot->Show(items ? items->ExpIcon : "", engine::FormatNumber(int64_t{mission->Exp}, ""));
  // Each call moves its slot to the very front, so the experience goes first and the gold after
  // it, which leaves gold, then experience.
  expSlot->transform().SetAsFirstSibling();
  goldSlot->transform().SetAsFirstSibling();
  // RewardsProgress relies on this order: index 0 is the gold, index 1 the experience, and the
  // items follow from index 2.
  rewardSlots = {goldSlot, expSlot};
  for (const engine::Ref<Item>& ref : mission->Rewards) {
    const Item* item = ref.Get();
    if (UiRewardSlot* slot = item ? NewSlot(*content, false) : nullptr) {
      slot->SetItem(item);
      rewardSlots.push_back(slot);
    }
  }
}

void UiGameOverPanel::InitRewardAdsSlot() {
  engine::GameObject* content = AdsRewardsContent.Get();
  if (!content) return;
  SetParentShown(AdsRewardsContent, true);
  Extension::DestroyChildren(content->transform());
  Player* player = Player::Instance();
  int bonusGold = player ? static_cast<int>(static_cast<float>(player->GoldsWin)) : 0;
  const int bonusExp = player ? static_cast<int>(static_cast<float>(player->ExperienceWin)) : 0;
  int extraExp = 0;
  const Level* mission = CurrentMission();
  if (mission && FirstTimeRewards()) {
    for (const engine::Ref<Item>& ref : mission->Rewards)
      if (const Item* item = ref.Get())
        if (UiRewardSlot* slot = NewSlot(*content, true)) slot->SetItem(item);
    // First-time rewards count towards the ad's bonus too, on top of what the battle itself
    // brought.
    bonusGold += mission->Gold;
    extraExp = mission->Exp;
  }
  // Gold is tripled and experience is not. With 40 gold and 25 experience from the battle and a
  // first-time reward of 100 and 50, the ad brings 3 * (40 + 100) = 420 gold and 25 + 50 = 75
  // experience. RewardedAdCompletedHandler pays out these same two numbers.
  adsRewardGold = 3 * bonusGold;
  adsRewardExp = bonusExp + extraExp;
  ItemManager* items = ItemManager::Instance();
  UiRewardSlot* goldSlot = NewSlot(*content, true);
  UiRewardSlot* expSlot = NewSlot(*content, true);
  if (!goldSlot || !expSlot) return;
  goldSlot->Show(items ? items->GoldIcon : "", engine::FormatNumber(int64_t{adsRewardGold}, ""));
  expSlot->Show(items ? items->ExpIcon : "", engine::FormatNumber(int64_t{adsRewardExp}, ""));
  // The item slots were made first here, so the move matters: items A and B, gold, experience
  // become gold, experience, A, B.
  expSlot->transform().SetAsFirstSibling();
  goldSlot->transform().SetAsFirstSibling();
}

void UiGameOverPanel::ShowExperience() {
  // At the highest level there is no next one to measure against, so the text is fixed and the bar
  // full.
  if (lastExperience.IsMax()) {
    SetText(ExperienceTextGameOver, BattleText("LevelMax"));
    if (engine::Image* bar = ExperienceSlider.Get()) bar->SetFillAmount(1);
    return;
  }
  const int32_t needed = lastExperience.ExpLeftForLevel(lastExperience.Level);
  SetText(ExperienceTextGameOver, engine::FormatComposite(BattleText("ExperienceFormat"),
                                                          {int64_t{lastExperience.CurrExp}, int64_t{needed}}));
  // With 30 of 120 points the bar stands at 0.25. A need of zero or less gives a full bar instead
  // of a division by zero.
  if (engine::Image* bar = ExperienceSlider.Get())
    bar->SetFillAmount(needed > 0 ? static_cast<float>(lastExperience.CurrExp) / static_cast<float>(needed) : 1);
}

// ---- the sequence ----------------------------------------------------------------------------------

void UiGameOverPanel::GoIn() { UiPanel<UiGameOverPanel>::GoIn(); }

void UiGameOverPanel::GameOverPanelIn() { StartRoutine(Sequence()); }

// Each WaitFor holds the next count back until the current one has ended, which also keeps their
// ticking sounds from overlapping. GoOut stops the whole chain wherever it is.
engine::Routine UiGameOverPanel::Sequence() {
  if (Won()) {
    GameManager* manager = GameManager::Instance();
    // Limited to the stars the panel has, so a higher count from the manager cannot index past the
    // end. An empty entry is skipped but still takes its interval.
    const int kept = manager ? std::min<int>(manager->Stars, static_cast<int>(Stars.size())) : 0;
    for (int i = 0; i < kept; ++i) {
      if (UiVictoryStar* s = Stars[static_cast<size_t>(i)].Get()) s->Win();
      co_await engine::Seconds{StarsProgressInterval};
    }
  }
  Player* player = Player::Instance();
  co_await engine::WaitFor{StartRoutine(ScoreProgress(0.5f))};
  co_await engine::WaitFor{StartRoutine(GoldsProgress(player ? static_cast<float>(player->GoldsWin) : 0, 0.5f, {}))};
  const int exp = player ? static_cast<int>(static_cast<float>(player->ExperienceWin)) : 0;
  co_await engine::WaitFor{StartRoutine(ExperienceProgress(exp, 0.5f, {}))};
  if (FirstTimeRewards()) co_await engine::WaitFor{StartRoutine(RewardsProgress())};
  EnableButtons();
}

engine::Routine UiGameOverPanel::ScoreProgress(float leadIn) {
  Player* player = Player::Instance();
  const float final = player ? static_cast<float>(player->Score) : 0;
  // Points per second. With a duration of 2, a score of 300 runs at 150 and takes about 2 seconds;
  // a score of 1 would run at 0.5, so the floor of 2 applies and it takes about half a second. The
  // floor also gets a score of 0 out of the loop below, which needs shown to rise above it.
  const float speed = std::max(final / ScoreProgressDuration, ScoreProgressDuration);
  const std::string format = ScoreFormat();
  bool announced = false;
  float shown = 0;
  if (leadIn > 0) co_await engine::Seconds{leadIn};
  AudioManager* audio = AudioManager::Instance();
  if (audio) audio->StartTicks();
  while (shown <= final) {
    SetText(ScoreTextGameOver, engine::FormatNumber(static_cast<int64_t>(shown), format));
    // The comparison is strict and shown never passes the final score inside the loop, so merely
    // equalling the old best triggers no announcement. The flag limits the trigger to once per
    // count.
    if (shown > static_cast<float>(lastBestScore)) {
      SetText(BestScoreTextGameOver, Best(shown));
      if (!announced) {
        announced = true;
        if (engine::Animator* a = AnimatorGameOver.Get()) a->SetTrigger("BestScore");
      }
    }
    shown += speed * FrameSeconds(world());
    co_await engine::NextFrame{};
  }
  // The manager is looked up again because frames have passed since the ticks were started.
  if ((audio = AudioManager::Instance())) audio->StopTicks(true);
  // The last step of the loop usually stops short of the score, so the exact values are written
  // once more, the best score now from the player.
  SetText(ScoreTextGameOver, engine::FormatNumber(static_cast<int64_t>(std::floor(final)), format));
  player = Player::Instance();
  SetText(BestScoreTextGameOver, Best(player ? static_cast<float>(player->BestScore) : 0));
}

engine::Routine UiGameOverPanel::GoldsProgress(float increment, float leadIn, std::function<void()> then) {
  // Starts from the total already shown, so the battle's gold, the mission's and the ad's pile up
  // across calls.
  const float start = gold;
  const float end = gold + increment;
  if (leadIn > 0) co_await engine::Seconds{leadIn};
  if (AudioManager* audio = AudioManager::Instance()) audio->StartTicks();
  for (float elapsed = 0; elapsed < ScoreProgressDuration; elapsed += FrameSeconds(world())) {
    // From 40 with an increment of 100 and a duration of 2, the display reads 40 + 100 * 0.25 = 65
    // after half a second.
    gold = std::trunc(start + (end - start) * (elapsed / ScoreProgressDuration));
    SetText(GoldsWinTextGameOver, GoldWon(gold));
    co_await engine::NextFrame{};
  }
  // The loop ends before the ratio is set to 1, so the end value is written here and then kept in
  // gold for the next count.
  SetText(GoldsWinTextGameOver, GoldWon(std::floor(end)));
  if (AudioManager* audio = AudioManager::Instance()) audio->StopTicks(true);
  gold = end;
  if (then) then();
}

engine::Routine UiGameOverPanel::ExperienceProgress(int to, float leadIn, std::function<void()> then) {
  int won = 0;
  const float speed = std::max(static_cast<float>(to) / ExperienceProgressDuration, ExperienceProgressDuration);
  float pending = speed * FrameSeconds(world());
  if (leadIn > 0) co_await engine::Seconds{leadIn};
  if (AudioManager* audio = AudioManager::Instance()) audio->StartTicks();
  for (;;) {
    // Points beyond the highest level are dropped, yet the code after the loop still runs, so a
    // caller waiting for then is not left hanging.
    if (lastExperience.IsMax()) break;
    ShowExperience();
    bool levelUp = false;
    // Never more than `to` points: a fast replay gathers several points a frame, and the last frame's
    // would otherwise carry past the experience won.
    while (pending > 1 && won < to) {
      // Whole points are taken out and the rest is carried over. At 50 points a second and frames
      // of 0.05 s, a pending 2.5 gives 2 points and leaves 0.5; the next frame brings 3.0, gives 2
      // and leaves 1, since exactly 1 is not yet taken.
      pending -= 1;
      ++won;
      if (lastExperience.GainExp(1) >= 1) {
        levelUp = true;
        if (lastExperience.IsMax()) break;
      }
    }
    // Set at most once a frame, so several levels gained in one frame share one animation and
    // sound, and the text shows the last of them.
    if (levelUp) {
      if (engine::Animator* a = AnimatorGameOver.Get()) a->SetTrigger(LEVEL_UP);
      if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundEvent(_levelUpSound);
      if (engine::Text* t = LevelUpText.Get()) t->gameObject().SetActive(true);
      SetText(CurrentLevelTextGameOver, engine::FormatComposite(BattleText("LevelFormat"), {int64_t{lastExperience.Level}}));
    }
    pending += speed * FrameSeconds(world());
    co_await engine::NextFrame{};
    if (won >= to) break;
  }
  // The loop draws before it adds points, so the last frame's gain appears only through this call.
  ShowExperience();
  if (AudioManager* audio = AudioManager::Instance()) audio->StopTicks(true);
  if (then) then();
}

engine::Routine UiGameOverPanel::RewardsProgress() {
  // First all slots light up, a quarter of a second apart; only then does the second loop present
  // the rewards one by one in the rewards panel.
  for (const engine::Ref<UiRewardSlot>& ref : rewardSlots) {
    if (UiRewardSlot* slot = ref.Get()) {
      slot->Glow();
      slot->SetEnable(true);
    }
    co_await engine::Seconds{0.25f};
  }
  co_await engine::Seconds{0.5f};
  const Level* mission = CurrentMission();
  ItemManager* items = ItemManager::Instance();
  UiRewardsPanel* panel = UiRewardsPanel::Instance();
  if (!mission || !panel) co_return;
  const std::string title = BattleText("RewardTitle");
  for (size_t i = 0; i < rewardSlots.size(); ++i) {
    // Cleared before the panel opens, so that the wait below cannot pass on the previous reward's
    // answer.
    rewardDone_ = false;
    auto done = [this] { rewardDone_ = true; };
    if (i == 0) {
      // For gold and experience, done is handed on to the count that starts when the panel calls
      // back, so the next reward waits for the counting to finish. An item has nothing to count,
      // and its panel gets done directly.
      const int amount = mission->Gold;
      panel->GoIn(title, items ? items->GoldIcon : "", BattleText("GoldRewarded"), engine::FormatNumber(int64_t{amount}, ""),
                  [this, amount, done] { StartRoutine(GoldsProgress(static_cast<float>(amount), 0, done)); });
    } else if (i == 1) {
      const int amount = mission->Exp;
      panel->GoIn(title, items ? items->ExpIcon : "", BattleText("ExperienceRewarded"),
                  engine::FormatNumber(int64_t{amount}, ""),
                  [this, amount, done] { StartRoutine(ExperienceProgress(amount, 0, done)); });
    } else {
      UiRewardSlot* slot = rewardSlots[i].Get();
      const Item* item = slot ? slot->GetItem() : nullptr;
      // Without an item no panel would open and nothing would set rewardDone_, so waiting here
      // would never end.
      if (!item) continue;
      panel->GoIn(title, *item, done);
    }
    co_await engine::Until{[this] { return rewardDone_; }};
    co_await engine::Seconds{0.25f};
  }
}

void UiGameOverPanel::EnableButtons() {
  for (const auto& button : NextButtons) SetShown(button, true);
  // The offer of an ad appears only while its bonus is still unclaimed for this battle.
  if (!adsRewarded)
    if (engine::Animator* a = Animator()) a->SetTrigger(REWARDED_ADD_IN);
}

// ---- the extra bonus --------------------------------------------------------------------------------

void UiGameOverPanel::RewardedAdsCall() {
  if (adsRewarded) return;
  platform::Services* services = GamePlatform::Get("the rewarded ad of the results screen");
  if (!services || !services->ads) return;
  engine::Log("Start rewarded ad");
  // One answer per ad: whichever comes first ends both watches.
  adCompleted_ = services->ads->RewardedAdCompleted().Listen([this](const platform::RewardedAdOutcome&) {
    adCompleted_.Reset();
    adSkipped_.Reset();
    RewardedAdCompletedHandler();
  });
  adSkipped_ = services->ads->RewardedAdSkipped().Listen([this](const platform::RewardedAdOutcome&) {
    adCompleted_.Reset();
    adSkipped_.Reset();
  });
  // Called after both handlers are in place, so that an answer arriving during this call is not
  // missed. A skipped ad leaves adsRewarded false, and the player may ask again.
  services->ads->ShowRewardedAd();
}

void UiGameOverPanel::RewardedAdCompletedHandler() {
  if (adsRewarded) return;
  // Set before anything is paid, so the bonus is given at most once per game over; GameOver clears
  // it.
  adsRewarded = true;
  // The player is paid at once, before the panel opens. ExtraBonusProgress only replays the
  // amounts on screen, so leaving during the replay costs the player nothing.
  if (Player* player = Player::Instance()) player->AddExperience(adsRewardExp);
  ItemManager* items = ItemManager::Instance();
  if (items) {
    items->ChangeGold(adsRewardGold);
    if (const Level* mission = CurrentMission(); mission && FirstTimeRewards())
      for (const engine::Ref<Item>& ref : mission->Rewards)
        if (const Item* item = ref.Get()) items->AddItem(*item);
  }
  if (engine::Animator* a = Animator()) a->SetTrigger(REWARDED_ADD_SUCCESS);
  if (UiRewardsPanel* panel = UiRewardsPanel::Instance())
    panel->GoIn(BattleText("ExtraBonusTitle"), RewardsAdsSprite, BattleText("ExtraBonusDescription"), "",
                [this] { StartRoutine(ExtraBonusProgress()); });
}

engine::Routine UiGameOverPanel::ExtraBonusProgress() {
  if (engine::GameObject* content = AdsRewardsContent.Get())
    for (int i = 0; i < content->transform().ChildCount(); ++i)
      if (UiRewardSlot* slot = content->transform().Child(i)->gameObject().GetComponent<UiRewardSlot>()) {
        slot->Glow();
        slot->SetEnable(true);
      }
  // One after the other, as in Sequence, and without a lead-in, since the player has just
  // dismissed the bonus panel.
  co_await engine::WaitFor{StartRoutine(GoldsProgress(static_cast<float>(adsRewardGold), 0, {}))};
  co_await engine::WaitFor{StartRoutine(ExperienceProgress(adsRewardExp, 0, {}))};
}

// ---- leaving ----------------------------------------------------------------------------------------

void UiGameOverPanel::ContinueOrRestart(bool again) {
  GoOut();
  restart = again;
}

void UiGameOverPanel::GoOut() {
  // Pending calls and running counts are ended before the base sends the panel out, so no count
  // keeps changing the texts while it leaves.
  CancelInvoke();
  StopAllRoutines();
  if (AudioManager* audio = AudioManager::Instance()) audio->ChangeBackGroundMusic(BackGroundMusicType::Menu);
  UiPanel<UiGameOverPanel>::GoOut();
}

void UiGameOverPanel::OutEvent() {
  UiPanel<UiGameOverPanel>::OutEvent();
  // An empty choice means that no button has ever been answered, and nothing follows. Otherwise
  // true invokes OnRestart, false after a won mission OnContinueAfterWin, and false in any other
  // case raises the game manager's idle event.
  if (!restart) return;
  if (*restart) {
    OnRestart.Invoke();
    return;
  }
  if (Won()) {
    OnContinueAfterWin.Invoke();
    return;
  }
  GameManager::RaiseGameHidle();
}

}  // namespace game

// The quests screen on the game's own content: rows rebuilt at each coming in (rewards waiting first,
// then those under way, then the finished ones), the bar and counter growing to the progress in a
// second, a reached step claimed through the reward panel that pays once and moves the row on, the
// finished state, and the ticks silenced when the screen goes out.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/composite_format.h"
#include "engine/ui/text_table.h"
#include "game/progression/items/item_manager.h"
#include "game/progression/player/stats_manager.h"
#include "game/progression/quests/quests_manager.h"
#include "game/saved_state/vell_player_prefs.h"
#include "game/ui/battle/tap_to_continue.h"
#include "game/ui/menus/quests_panel.h"
#include "game/ui/menus/quests_row.h"
#include "game/ui/menus/quests_texts.h"
#include "game/ui/menus/ui_hidle_panel.h"
#include "game/ui/menus/ui_levels_panel.h"
#include "tests/quests_gift/menu_world.h"

namespace {

// Starts every test from a fresh save folder. Stats and quest steps are set through the game's own
// managers before the screen comes in, as the rows are built at that moment.
class QuestsScreen : public testing::Test {
 protected:
  QuestsScreen() : game("2026-01-05T10:00:00Z") {}

  void Open() {
    game::UiQuestsPanel::Instance()->GoIn();
    game.Seconds(1.5);  // in, and every bar filled
  }
  // Reads the rows in the order they are shown. Rows of an earlier coming in can still be children
  // of the content while they wait to be destroyed, so those are left out.
  std::vector<game::UiQuestRow*> Rows() {
    std::vector<game::UiQuestRow*> rows;
    const engine::Transform& content = game::UiQuestsPanel::Instance()->Content->transform();
    for (int i = 0; i < content.ChildCount(); ++i)
      if (auto* row = content.Child(i)->gameObject().GetComponent<game::UiQuestRow>();
          row && !row->gameObject().IsPendingDestroy())
        rows.push_back(row);
    return rows;
  }
  // The reference holds only until the screen comes in again and rebuilds its rows. A missing
  // quest throws, as there is no row to return, and the test then fails with its name.
  game::UiQuestRow& Row(const std::string& quest) {
    for (game::UiQuestRow* row : Rows())
      if (row->quest && row->quest->name == quest) return *row;
    throw std::runtime_error("no row for " + quest);
  }
  static std::string Text(const engine::Ref<engine::Text>& text) { return std::string(text->text()); }
  void TapAnywhere() {
    game::TapToContinue* prompt = game::TapToContinue::Instance();
    ASSERT_TRUE(prompt && prompt->gameObject().ActiveSelf()) << "no tap prompt waits";
    // Taken out before the call, so that a continuation which sets the prompt anew is not
    // overwritten.
    auto next = std::move(prompt->OnContinue);
    prompt->gameObject().SetActive(false);
    next();
  }
  bool Ticking() { return game.Find("AudioManager/UITicks")->GetComponent<engine::AudioSource>()->IsPlaying(); }
  // The live stats, not a copy: a test writes to them to make progress without playing.
  game::PlayerStats& Stats() { return game::StatsManager::Instance()->Stats; }

  menutest::MenuWorld game;
};

TEST_F(QuestsScreen, RowsWithARewardWaitingComeFirstThenThoseUnderWayThenTheFinishedOnes) {
  Stats().PlayedGames = 3;   // its first step reached
  Stats().TotalPlayedTime = 0;
  // A step beyond the quest's last one counts as finished, so the row goes to the end.
  game::VellPlayerPrefs::SetQuestStep("KillsQuest", 99);  // all claimed
  Open();
  std::vector<std::string> order;
  for (const game::UiQuestRow* row : Rows()) order.push_back(row->quest->name);
  // Only PlayCountQuest has a reward waiting. LevelsQuest and PlayDurationQuest are under way and
  // stand between it and the finished KillsQuest.
  EXPECT_EQ(order, (std::vector<std::string>{"PlayCountQuest", "LevelsQuest", "PlayDurationQuest", "KillsQuest"}));
}

TEST_F(QuestsScreen, AReachedStepShowsAFullBarItsTargetAndPaysOnceWhenClaimed) {
  // 120 kills are past the first target of 100 but short of the second of 250, so exactly one step
  // can be claimed.
  Stats().Kills = 120;
  game::ItemManager::Instance()->ChangeGold(40);
  Open();
  game::UiQuestRow& row = Row("KillsQuest");
  EXPECT_EQ(Text(row.TitleText), "Slayer");
  EXPECT_EQ(Text(row.StepsText), "1/9");
  EXPECT_EQ(Text(row.MainText), "Kill 100 invaders");
  // The counter stops at the target: 120 kills show as 100/100, not 120/100.
  EXPECT_EQ(Text(row.FillText), "100/100");
  EXPECT_FLOAT_EQ(row.FillImage->FillAmount(), 1);
  EXPECT_EQ(Text(row.RewardText), "X150");
  EXPECT_EQ(row.Animator->CurrentStateName(), "Reach");
  EXPECT_FALSE(Ticking());

  row.Clic();
  row.Clic();  // a second press while the panel comes in replaces the first: still one claim
  game.Seconds(0.5);
  EXPECT_EQ(game.TextOf("Canvas/RewardsPanel/Title"), "Quest reward!");
  EXPECT_EQ(game.TextOf("Canvas/RewardsPanel/Description"), "Gold rewarded");
  EXPECT_EQ(game.TextOf("Canvas/RewardsPanel/Amount"), "X150");
  EXPECT_EQ(game::ItemManager::Instance()->GetGold(), 40) << "paid once the panel has gone";
  TapAnywhere();
  game.Seconds(0.5);
  // The 40 held before plus the 150 of the reward. A second claim from the double press would give
  // more.
  EXPECT_EQ(game::ItemManager::Instance()->GetGold(), 190);
  EXPECT_EQ(game::VellPlayerPrefs::GetQuestStep("KillsQuest"), 1);
  // The same row is read after the claim: it moves on to its next step in place, without the
  // screen being opened again.
  EXPECT_EQ(Text(row.StepsText), "2/9");
  EXPECT_EQ(Text(row.MainText), "Kill 250 invaders");
  // Gives the bar the time to grow again towards the new target.
  game.Seconds(1);
  EXPECT_EQ(Text(row.FillText), "120/250");
  // 120 of 250 is 0.48. The kills beyond the first target are kept and count towards the next.
  EXPECT_NEAR(row.FillImage->FillAmount(), 0.48f, 1e-4f);
  EXPECT_EQ(row.Animator->CurrentStateName(), "Progress");

  row.Clic();
  game.Seconds(0.5);
  EXPECT_FALSE(game.Shown("Canvas/RewardsPanel")) << "a step not reached is not claimed";
  EXPECT_EQ(game::ItemManager::Instance()->GetGold(), 190);
}

TEST_F(QuestsScreen, TheBarAndCounterGrowFromNothingInOneSecondWithTicks) {
  Stats().TotalPlayedTime = 3725;
  game::VellPlayerPrefs::SetQuestStep("PlayDurationQuest", 3);  // 5400 s: not reached
  // Comes in directly instead of through Open, which would wait until the bars are full.
  game::UiQuestsPanel::Instance()->GoIn();
  game.Seconds(0.1);
  game::UiQuestRow& row = Row("PlayDurationQuest");
  EXPECT_EQ(Text(row.MainText), "Play for 1 hours and 30 minutes");
  EXPECT_TRUE(row.Filling());
  EXPECT_TRUE(Ticking());
  // The final fill is about 0.69, so a bar still below 0.2 is seen to grow and not to jump.
  EXPECT_LT(row.FillImage->FillAmount(), 0.2f);
  game.Seconds(1.1);
  EXPECT_FALSE(row.Filling());
  // 3725 s are 1 hour, 2 minutes and 5 seconds.
  EXPECT_EQ(Text(row.FillText), "01:02:05");
  EXPECT_NEAR(row.FillImage->FillAmount(), 3725.0f / 5400.0f, 1e-4f);
  EXPECT_FALSE(Ticking());
}

TEST_F(QuestsScreen, AFinishedQuestShowsItsLastGoalWithoutAnimation) {
  // The quest has seven steps, so step 7 is one past the last index. The row has no next goal to
  // show and keeps the text of the last one.
  game::VellPlayerPrefs::SetQuestStep("PlayCountQuest", 7);
  game::UiQuestsPanel::Instance()->GoIn();
  // A single frame, so a full bar here cannot be the end of an animation.
  game.Seconds(1.0 / 60);
  game::UiQuestRow& row = Row("PlayCountQuest");
  EXPECT_FALSE(row.Filling());
  EXPECT_EQ(Text(row.FillText), "-");
  EXPECT_EQ(Text(row.RewardText), "...");
  EXPECT_EQ(Text(row.StepsText), "7/7");
  EXPECT_EQ(Text(row.MainText), "Play 500 battles");
  EXPECT_FLOAT_EQ(row.FillImage->FillAmount(), 1);
  game.Seconds(0.5);
  EXPECT_EQ(row.Animator->CurrentStateName(), "End");
  row.Clic();
  game.Seconds(0.5);
  EXPECT_FALSE(game.Shown("Canvas/RewardsPanel"));
}

TEST_F(QuestsScreen, GoingOutWhileTheBarsFillSilencesTheTicks) {
  // 40 of 100 kills: the bar has somewhere to grow, which is what sets off the ticks.
  Stats().Kills = 40;
  game::UiQuestsPanel::Instance()->GoIn();
  game.Seconds(0.4);
  ASSERT_TRUE(Ticking());
  game::UiQuestsPanel::Instance()->GoOut();
  game.Seconds(0.1);  // the tick under way ends, no other follows
  EXPECT_FALSE(Ticking());
  // Checked once more after the screen has gone, so that ticks which start again later would be
  // noticed.
  game.Seconds(1);
  EXPECT_FALSE(game.Shown("Canvas/QuestsPanel"));
  EXPECT_FALSE(Ticking());
}

TEST_F(QuestsScreen, EachComingInRebuildsTheRowsAtTheTop) {
  Open();
  const size_t count = Rows().size();
  game::UiQuestsPanel::Instance()->GoOut();
  game.Seconds(0.5);
  Open();
  // The same count, not twice as many: the rows of the first coming in do not stay beside the new
  // ones.
  EXPECT_EQ(Rows().size(), count);
}

TEST_F(QuestsScreen, TheMainMenuAndTheMissionListPointToAWaitingRewardUntilItIsClaimed) {
  engine::GameObject& alert = *game.Find("Canvas/HidlePanel/Alerts/Quest");
  // The stats are changed behind the menu's back here, so the test asks for the refresh itself.
  game::UiHidlePanel::Instance()->RefreshAlertButtons();
  game.Seconds(0.5);
  EXPECT_FALSE(alert.ActiveSelf()) << "nothing to claim on a fresh install";

  Stats().Kills = 120;
  game::UiHidlePanel::Instance()->RefreshAlertButtons();
  game.Seconds(0.5);
  EXPECT_TRUE(alert.ActiveInHierarchy());
  EXPECT_NE(alert.GetComponent<engine::Animator>()->CurrentStateName(), "Hidden");

  game::UiLevelsPanel::Instance()->Continue(true);
  game.Seconds(1);
  EXPECT_TRUE(game.Shown("Canvas/LevelsPanel/Shortcuts/Quest/Alert"));
  // The mission list is sent out again before the quests screen is opened.
  game::UiLevelsPanel::Instance()->GoOut();

  Open();
  Row("KillsQuest").Clic();
  game.Seconds(0.5);
  TapAnywhere();
  game.Seconds(0.5);
  game::UiQuestsPanel::Instance()->GoOut();
  game.Seconds(1);
  // No refresh is asked for after the claim, so the menu must have noticed by itself. With 120 of
  // 250 kills no further step is waiting.
  EXPECT_EQ(alert.GetComponent<engine::Animator>()->CurrentStateName(), "Hidden") << "gone out once claimed";

  game::UiLevelsPanel::Instance()->Continue(true);
  game.Seconds(1);
  // Without a reward the whole shortcut is gone, not only the alert on it.
  EXPECT_FALSE(game.Shown("Canvas/LevelsPanel/Shortcuts/Quest"));
}

// The first launch of this version of the game (nothing saved under "GameVersion") starts the kills
// and battles quests over; a later launch leaves every step alone.
TEST(QuestSteps, AFirstLaunchStartsTheKillsAndBattlesQuestsOverAndALaterOneKeepsThem) {
  // Passed as `beforeStart`, so these steps are on record before start-up decides whether to reset
  // them.
  auto seed = [] {
    game::VellPlayerPrefs::SetQuestStep("KillsQuest", 3);
    game::VellPlayerPrefs::SetQuestStep("PlayCountQuest", 2);
    game::VellPlayerPrefs::SetQuestStep("PlayDurationQuest", 4);
  };
  {
    menutest::MenuWorld first("2026-01-05T10:00:00Z", seed);
    EXPECT_EQ(game::VellPlayerPrefs::GetQuestStep("KillsQuest"), 0);
    EXPECT_EQ(game::VellPlayerPrefs::GetQuestStep("PlayCountQuest"), 0);
    // The play time quest keeps its step, which shows that the reset touches the two named quests
    // and not every one.
    EXPECT_EQ(game::VellPlayerPrefs::GetQuestStep("PlayDurationQuest"), 4);
    // Start-up has stored a version by now, which is what makes the next launch a later one.
    EXPECT_FALSE(game::VellPlayerPrefs::GameVersion().empty());
  }
  // This world has a fresh save folder too, so the earlier launch is imitated by storing a version
  // before the game starts.
  menutest::MenuWorld later("2026-01-05T10:00:00Z", [&] {
    game::VellPlayerPrefs::SetGameVersion("0.1.0");
    seed();
  });
  EXPECT_EQ(game::VellPlayerPrefs::GetQuestStep("KillsQuest"), 3);
  EXPECT_EQ(game::VellPlayerPrefs::GetQuestStep("PlayCountQuest"), 2);
}

TEST(QuestsScreenTexts, EveryTextTheScreenComposesIsInTheShippedTable) {
  engine::TextTable texts;
  texts.Load(std::filesystem::path(SKELVANE_SOURCE_DIR) / "content");
  // With the arguments the code gives each.
  for (const engine::TextNeed& need : game::kQuestsScreenTexts) {
    EXPECT_TRUE(texts.Has(need.key)) << need.key;
    EXPECT_EQ(engine::CompositeFormatFault(texts.Get(need.key), need.arguments), "") << need.key;
  }
}

}  // namespace

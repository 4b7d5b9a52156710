// The battle's screens end to end: the HUD as a battle starts, the results screen after mission 1 won
// by the bot, tapped through its first-time rewards to its buttons, and "next" starting mission 2.
#include <gtest/gtest.h>
#include <fmt/format.h>

#include <string>
#include <vector>

#include "tests/support/ui_session.h"

namespace {

using testsupport::Json;
using testsupport::SimOutput;
using testsupport::UiSession;

const std::vector<std::string> kBotWinsMission1 = {"--mission", "1", "--player", "bot", "--seed", "7",
                                                   "--max-seconds", "400", "--json"};

std::vector<std::string> With(std::vector<std::string> args, std::vector<std::string> more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// The game time of the n-th (from 0) event of that panel, or -1.
double PanelTime(const SimOutput& run, const std::string& panel, const std::string& event, size_t n = 0) {
  for (const Json& e : run.Events("panel"))
    if (e["panel"] == panel && e["event"] == event && n-- == 0) return e["t"].get<double>();
  return -1;
}

double GameOverTime(const SimOutput& run) {
  const std::vector<Json> overs = run.Events("game_over");
  return overs.empty() ? -1 : overs.front()["t"].get<double>();
}

int LitStars(const UiSession& ui) {
  int lit = 0;
  for (const Json& e : ui.Dump()["elements"]) {
    const std::string path = e["path"];
    if (path.rfind("Canvas/GameOverPanel/Stars/Star", 0) == 0 && e["alpha"].get<double>() > 0.99) ++lit;
  }
  return lit;
}

TEST(BattleScreens, TheHudShowsEachGoalInItsFormatAsTheBattleStarts) {
  struct Case {
    std::vector<std::string> battle;
    std::string score, clock;
  };
  // Mission 1 kills 18, mission 2 scores 270, mission 3 holds out 102 s; survival counts the score.
  const Case cases[] = {{{"--mission", "1"}, "00/18<sprite=5>", "00:00"},
                        {{"--mission", "2", "--unlock-all"}, "000/270", "00:00"},
                        {{"--mission", "3", "--unlock-all"}, "00000", "01:41"},
                        {{"--survival", "--unlock-all"}, "00000", "00:00"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.battle.front() + (c.battle.size() > 1 ? " " + c.battle[1] : ""));
    UiSession ui(testsupport::GameContent());
    const SimOutput& run = ui.Run(With(c.battle, {"--max-seconds", "1"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ui.Text("Canvas/OnGamePanel/TopBar/Score"), c.score);
    EXPECT_EQ(ui.Text("Canvas/OnGamePanel/TopBar/Clock/Text"), c.clock);
    EXPECT_EQ(ui.Text("Canvas/OnGamePanel/TopBar/Gold/Text"), "0");
    EXPECT_EQ(ui.IsShown("Canvas/OnGamePanel/Stars"), c.battle.front() == "--mission");
    EXPECT_FALSE(ui.IsShown("Canvas/OnGamePanel/BossLife"));
    EXPECT_FALSE(ui.IsShown("Canvas/GameOverPanel"));
  }
}

TEST(BattleScreens, MissionOneWonByTheBotIsCountedUpTappedThroughAndNextStartsMissionTwo) {
  // First the battle and the results up to the first reward panel, which waits for a tap.
  UiSession results(testsupport::GameContent());
  const SimOutput& won = results.Run(With(kBotWinsMission1, {"--after-battle", "16"}));
  ASSERT_EQ(won.exitCode, 0) << won.err;
  ASSERT_EQ(won.summary["result"], "won");
  const double over = GameOverTime(won);
  const double firstReward = PanelTime(won, "Canvas/RewardsPanel", "InEvent");
  ASSERT_GT(firstReward, over);
  EXPECT_EQ(results.Text("Canvas/GameOverPanel/Score/Value"),
            fmt::format("{:05}", static_cast<int>(won.summary["score"].get<double>())));
  EXPECT_EQ(results.Text("Canvas/GameOverPanel/Gold"),
            fmt::format("<sprite=3> {}", static_cast<int>(won.summary["gold_won"].get<double>())));
  EXPECT_EQ(LitStars(results), won.summary["stars"].get<int>());
  EXPECT_EQ(results.Text("Canvas/RewardsPanel/Description"), "Gold rewarded");
  EXPECT_EQ(results.Text("Canvas/RewardsPanel/Amount"), "75");
  EXPECT_FALSE(results.IsShown("Canvas/GameOverPanel/Buttons/Next"));

  // Then the same battle with a tap on each reward panel once it is in, and on "next" once shown.
  UiSession tapped(testsupport::GameContent());
  tapped.Wait(firstReward + 0.3 - 0.5).Tap("Canvas/RewardsPanel");
  const SimOutput& afterGold = tapped.Run(With(kBotWinsMission1, {"--after-battle", "22"}));
  ASSERT_EQ(afterGold.exitCode, 0) << afterGold.err;
  const double secondReward = PanelTime(afterGold, "Canvas/RewardsPanel", "InEvent", 1);
  ASSERT_GT(secondReward, firstReward);
  EXPECT_EQ(tapped.Text("Canvas/RewardsPanel/Description"), "Experience rewarded");

  tapped.Wait(secondReward + 0.3 - (firstReward + 0.3 + 0.25)).Tap("Canvas/RewardsPanel");
  const SimOutput& afterExp = tapped.Run(With(kBotWinsMission1, {"--after-battle", "26"}));
  ASSERT_EQ(afterExp.exitCode, 0) << afterExp.err;
  const double rewardsDone = PanelTime(afterExp, "Canvas/RewardsPanel", "OutEvent", 1);
  ASSERT_GT(rewardsDone, secondReward);
  EXPECT_TRUE(tapped.IsShown("Canvas/GameOverPanel/Buttons/Next"));
  EXPECT_TRUE(tapped.IsShown("Canvas/GameOverPanel/Buttons/Retry"));
  EXPECT_TRUE(tapped.IsShown("Canvas/GameOverPanel/Offer/Watch"));
  // The first-time gold and experience have been counted on top of the battle's.
  EXPECT_EQ(tapped.Text("Canvas/GameOverPanel/Gold"),
            fmt::format("<sprite=3> {}", static_cast<int>(afterExp.summary["gold_won"].get<double>()) + 75));
  EXPECT_EQ(tapped.Text("Canvas/GameOverPanel/Level/Title"), "Level 2");

  tapped.Wait(rewardsDone + 3 - (secondReward + 0.3 + 0.25)).Tap("Canvas/GameOverPanel/Buttons/Next").Wait(1);
  const SimOutput& next = tapped.Run(With(kBotWinsMission1, {"--after-battle", "34"}));
  ASSERT_EQ(next.exitCode, 0) << next.err;
  ASSERT_EQ(next.Events("ui_click").size(), 1u);
  EXPECT_EQ(next.Events("ui_click")[0]["path"], "Canvas/GameOverPanel/Buttons/Next");
  std::vector<std::string> states;
  for (const Json& e : next.Events("state")) states.push_back(e["state"]);
  EXPECT_EQ(states, (std::vector<std::string>{"PLAY", "GAME_OVER", "HIDLE", "PLAY"}));
  // Mission 2's score goal on the HUD, and the summary still that of the battle won.
  EXPECT_EQ(tapped.Text("Canvas/OnGamePanel/TopBar/Score").substr(3), "/270");
  EXPECT_FALSE(tapped.IsShown("Canvas/GameOverPanel"));
  EXPECT_EQ(next.summary["mission"], 1);
  EXPECT_EQ(next.summary["result"], "won");
}

}  // namespace

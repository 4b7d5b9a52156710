// The battle's screens end to end: the HUD as a battle starts, the results screen after mission 1 won
// by the bot, tapped through its first-time rewards to its buttons, and "next" returning to the
// mission list; "retry" after a lost mission bringing the briefing back to play it again.
#include <gtest/gtest.h>
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/sim_process.h"
#include "tests/support/temp_folder.h"
#include "tests/support/ui_session.h"

namespace {

using testsupport::Json;
using testsupport::SimOutput;
using testsupport::UiSession;

// The fixed seed makes each run play the same battle, so a time read from one run can place a tap
// in the next.
const std::vector<std::string> kBotWinsMission1 = {"--mission", "1", "--player", "bot", "--seed", "7",
                                                   "--max-seconds", "400", "--json"};

// Takes the arguments by value, so the shared constant is left as it is and each run adds its own
// options at the end.
std::vector<std::string> With(std::vector<std::string> args, std::vector<std::string> more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// The game time of the n-th (from 0) event of that panel, or -1.
double PanelTime(const SimOutput& run, const std::string& panel, const std::string& event, size_t n = 0) {
  // The short-circuit counts n down only on events that match both panel and name. With n = 1 the
  // first match lowers it to 0 and the second is returned.
  for (const Json& e : run.Events("panel"))
    if (e["panel"] == panel && e["event"] == event && n-- == 0) return e["t"].get<double>();
  // Event times are not negative, so callers can test for a missing event with a simple
  // comparison.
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
    // The rfind from position 0 is a starts-with test. A star counts as lit only once it has all
    // but fully faded in, so a dump taken mid-animation gives fewer.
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
    // One second is enough for the HUD to appear. Mission 3's clock then reads 01:41, which is 101
    // s, just under its goal of 102 s.
    const SimOutput& run = ui.Run(With(c.battle, {"--max-seconds", "1"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ui.Text("Canvas/OnGamePanel/TopBar/Score"), c.score);
    EXPECT_EQ(ui.Text("Canvas/OnGamePanel/TopBar/Clock/Text"), c.clock);
    EXPECT_EQ(ui.Text("Canvas/OnGamePanel/TopBar/Gold/Text"), "0");
    // Stars belong to missions, so the first argument of the battle doubles as the expected
    // answer.
    EXPECT_EQ(ui.IsShown("Canvas/OnGamePanel/Stars"), c.battle.front() == "--mission");
    EXPECT_FALSE(ui.IsShown("Canvas/OnGamePanel/BossLife"));
    EXPECT_FALSE(ui.IsShown("Canvas/GameOverPanel"));
  }
}

TEST(BattleScreens, MissionOneWonByTheBotIsCountedUpTappedThroughAndNextReturnsToTheMissionList) {
  // First the battle and the results up to the first reward panel, which waits for a tap.
  UiSession results(testsupport::GameContent());
  const SimOutput& won = results.Run(With(kBotWinsMission1, {"--after-battle", "16"}));
  ASSERT_EQ(won.exitCode, 0) << won.err;
  ASSERT_EQ(won.summary["result"], "won");
  const double over = GameOverTime(won);
  const double firstReward = PanelTime(won, "Canvas/RewardsPanel", "InEvent");
  // Also stops the test when the panel never came in, since PanelTime then gives -1; the taps
  // below are timed from this value.
  ASSERT_GT(firstReward, over);
  // The score is cut to a whole number and padded to five digits, so 270 would show as 00270.
  EXPECT_EQ(results.Text("Canvas/GameOverPanel/Score/Value"),
            fmt::format("{:05}", static_cast<int>(won.summary["score"].get<double>())));
  EXPECT_EQ(results.Text("Canvas/GameOverPanel/Gold"),
            fmt::format("<sprite=3> {}", static_cast<int>(won.summary["gold_won"].get<double>())));
  EXPECT_EQ(LitStars(results), won.summary["stars"].get<int>());
  EXPECT_EQ(results.Text("Canvas/RewardsPanel/Description"), "Gold rewarded");
  EXPECT_EQ(results.Text("Canvas/RewardsPanel/Amount"), "75");
  // The buttons are held back while rewards are waiting to be tapped away; they are expected
  // further down, once both are gone.
  EXPECT_FALSE(results.IsShown("Canvas/GameOverPanel/Buttons/Next"));

  // Then the same battle with a tap on each reward panel once it is in, and on "next" once shown.
  UiSession tapped(testsupport::GameContent());
  // Taps 0.3 s after the panel has come in, when it is ready to take a tap. Waits are relative to
  // where the script stands, so the time is reduced by the script's start.
  tapped.Wait(firstReward + 0.3 - 0.5).Tap("Canvas/RewardsPanel");
  const SimOutput& afterGold = tapped.Run(With(kBotWinsMission1, {"--after-battle", "22"}));
  ASSERT_EQ(afterGold.exitCode, 0) << afterGold.err;
  // The index 1 asks for the second time the panel came in, as the same panel presents gold first
  // and then experience.
  const double secondReward = PanelTime(afterGold, "Canvas/RewardsPanel", "InEvent", 1);
  ASSERT_GT(secondReward, firstReward);
  EXPECT_EQ(tapped.Text("Canvas/RewardsPanel/Description"), "Experience rewarded");

  // Turns an absolute time into a gap from the end of the previous tap, taken as 0.25 s after it
  // began. If the panels came in at 10 and 14 s, the wait would be 14.3 - 10.55 = 3.75 s.
  tapped.Wait(secondReward + 0.3 - (firstReward + 0.3 + 0.25)).Tap("Canvas/RewardsPanel");
  // The session keeps its earlier taps, and this run plays the battle from the start with all of
  // them. Each run lasts longer after the battle so that the newly added step has time to show.
  const SimOutput& afterExp = tapped.Run(With(kBotWinsMission1, {"--after-battle", "26"}));
  ASSERT_EQ(afterExp.exitCode, 0) << afterExp.err;
  // The second time the panel goes out marks the end of the rewards, and the tap on the next
  // button is timed from it.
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
  // Taps on the reward panel are not reported as clicks, so the button's is the only one.
  ASSERT_EQ(next.Events("ui_click").size(), 1u);
  EXPECT_EQ(next.Events("ui_click")[0]["path"], "Canvas/GameOverPanel/Buttons/Next");
  std::vector<std::string> states;
  for (const Json& e : next.Events("state")) states.push_back(e["state"]);
  // No second PLAY: going on to the mission list does not start a battle.
  EXPECT_EQ(states, (std::vector<std::string>{"PLAY", "GAME_OVER"}));
  // The mission list, with mission 2 open, and the summary still that of the battle won.
  EXPECT_GE(PanelTime(next, "Canvas/LevelsPanel", "GoIn"), PanelTime(next, "Canvas/GameOverPanel", "OutEvent"));
  EXPECT_TRUE(tapped.IsShown("Canvas/LevelsPanel/List/Viewport/Content/Mission2/Body/Name"));
  EXPECT_FALSE(tapped.IsShown("Canvas/LevelsPanel/List/Viewport/Content/Mission2/Body/Lock"));
  EXPECT_FALSE(tapped.IsShown("Canvas/GameOverPanel"));
  EXPECT_EQ(next.summary["mission"], 1);
  EXPECT_EQ(next.summary["result"], "won");
}

TEST(BattleScreens, ALostMissionShowsTheDefeatOnlyAndTheExtraBonusIsGrantedOnceThenRetryBriefsItAgain) {
  // Unlike the bot's arguments, these name no player, and the mission is lost. The seed is fixed
  // here too, so that the times carry over between runs.
  const std::vector<std::string> lose = {"--mission", "1", "--seed", "7", "--max-seconds", "900", "--json"};
  UiSession first(testsupport::GameContent());
  const SimOutput& lost = first.Run(With(lose, {"--after-battle", "12"}));
  ASSERT_EQ(lost.exitCode, 0) << lost.err;
  ASSERT_EQ(lost.summary["result"], "lost");
  EXPECT_EQ(first.Text("Canvas/GameOverPanel/Defeat"), "Defeat");
  for (const char* hidden : {"Canvas/GameOverPanel/Victory", "Canvas/GameOverPanel/Stars", "Canvas/GameOverPanel/Rewards",
                             "Canvas/GameOverPanel/Separator", "Canvas/RewardsPanel"})
    EXPECT_FALSE(first.IsShown(hidden)) << hidden;
  // No first-time rewards to present: the buttons come right after the counts.
  EXPECT_TRUE(first.IsShown("Canvas/GameOverPanel/Buttons/Retry"));
  // The offer is worth three times the battle's gold, so a battle that won 12 would offer 36.
  EXPECT_EQ(first.Text("Canvas/GameOverPanel/Offer/Content/RewardSlot(Clone)/Text"),
            std::to_string(3 * static_cast<int>(lost.summary["gold_won"].get<double>())));
  const double in = PanelTime(lost, "Canvas/GameOverPanel", "InEvent");

  UiSession bonus(testsupport::GameContent());
  // Waits well past the panel's arrival, so that the counts have finished and the offer can be
  // tapped.
  bonus.Wait(in + 9 - 0.5).Tap("Canvas/GameOverPanel/Offer/Watch");
  const SimOutput& watched = bonus.Run(With(lose, {"--after-battle", "16"}));
  ASSERT_EQ(watched.exitCode, 0) << watched.err;
  const double bonusIn = PanelTime(watched, "Canvas/RewardsPanel", "InEvent");
  ASSERT_GT(bonusIn, in);
  EXPECT_EQ(bonus.Text("Canvas/RewardsPanel/Title"), "EXTRA bonus");
  EXPECT_EQ(bonus.Text("Canvas/RewardsPanel/Description"), "You've unlocked extra bonus!");
  EXPECT_FALSE(bonus.IsShown("Canvas/RewardsPanel/Amount"));
  // Three times the battle's gold, banked on top of the battle's own.
  const int goldWon = static_cast<int>(watched.summary["gold_won"].get<double>());
  // The battle's own gold plus three times as much: with 12 won, 12 + 36 = 48.
  EXPECT_EQ(watched.summary["player"]["gold"], 4 * goldWon);

  // The wait is again a gap from the end of the last tap. With the results in at 100 s and the
  // bonus in at 110 s, it is 110.3 - 108.75 = 1.55 s. The four seconds before the retry let the
  // reward panel leave.
  bonus.Wait(bonusIn + 0.3 - (in + 9 - 0.5 + 0.25)).Tap("Canvas/RewardsPanel").Wait(4).Tap("Canvas/GameOverPanel/Buttons/Retry").Wait(1);
  const SimOutput& briefed = bonus.Run(With(lose, {"--after-battle", "26"}));
  ASSERT_EQ(briefed.exitCode, 0) << briefed.err;
  EXPECT_EQ(briefed.summary["player"]["gold"], 4 * goldWon);  // granted once
  EXPECT_EQ(bonus.Text("Canvas/PreOnGamePanel/Card/Title"), "Mission 1");
  // Mission 1 was not won: its first-completion rewards are still to win.
  EXPECT_TRUE(bonus.IsShown("Canvas/PreOnGamePanel/Card/Rewards/RewardSlot(Clone)"));

  bonus.Tap("Canvas/PreOnGamePanel/Card/Start").Wait(1);
  const SimOutput& again = bonus.Run(With(lose, {"--after-battle", "28"}));
  ASSERT_EQ(again.exitCode, 0) << again.err;
  std::vector<std::string> states;
  for (const Json& e : again.Events("state")) states.push_back(e["state"]);
  // The second PLAY shows that the briefing's start button began a new battle in the same run.
  EXPECT_EQ(states, (std::vector<std::string>{"PLAY", "GAME_OVER", "PLAY"}));
  // The kill count starts again from zero and carries nothing over from the lost battle.
  EXPECT_EQ(bonus.Text("Canvas/OnGamePanel/TopBar/Score"), "00/18<sprite=5>");
}

TEST(BattleScreens, AMissionWonAgainPresentsNoFirstTimeRewards) {
  // Twice in one save folder: the second victory is not a first one.
  testsupport::TempFolder folder("screens-replay");
  // Plays the battle in the shared save folder and indexes the dumped elements by path, so the
  // checks below can look them up directly. The order of the two calls matters: the second finds
  // the first one's victory saved.
  auto play = [&](const std::string& dumpName, Json& dump) {
    const std::filesystem::path file = folder.Path(dumpName);
    const SimOutput run = testsupport::RunSim(
        {With(kBotWinsMission1, {"--after-battle", "14", "--ui-dump", file.string()}), {}, folder.Path("save")});
    // Emptied first, so a run that writes no dump leaves an empty object and not the elements of
    // an earlier one.
    dump = Json::object();
    if (std::ifstream in(file); in) {
      const Json parsed = Json::parse(in);
      for (const Json& e : parsed["elements"]) dump[e["path"].get<std::string>()] = e;
    }
    return run;
  };
  Json firstDump, secondDump;
  const SimOutput first = play("first.json", firstDump);
  ASSERT_EQ(first.exitCode, 0) << first.err;
  // Shows that the rewards do appear after a first victory; without this, their absence after the
  // replay would prove little.
  ASSERT_TRUE(firstDump.contains("Canvas/GameOverPanel/Rewards"));
  const SimOutput replay = play("second.json", secondDump);
  ASSERT_EQ(replay.exitCode, 0) << replay.err;
  ASSERT_EQ(replay.summary["result"], "won");
  EXPECT_FALSE(secondDump.contains("Canvas/GameOverPanel/Rewards"));
  // A negative time means the panel never started to come in during the whole run, which says more
  // than its absence from the final dump.
  EXPECT_LT(PanelTime(replay, "Canvas/RewardsPanel", "GoIn"), 0);
  // Guards the absence check above: an empty dump would pass that one but fails here.
  EXPECT_TRUE(secondDump.contains("Canvas/GameOverPanel/Buttons/Next"));
  // Holds in both directions: the third star is lit if the replay earned three stars and unlit if
  // it earned fewer.
  EXPECT_EQ(secondDump["Canvas/GameOverPanel/Stars/Star3"]["alpha"].get<double>() > 0.99, replay.summary["stars"] == 3);
}

}  // namespace

// The menus end to end, as a player meets them on a fresh install: the loading screen and the title,
// the first-start screen, the main menu, the mission list and the briefing; a mission won by the bot,
// its results tapped through and the list unlocking the next mission; a potion chosen on the briefing
// and drunk in the battle.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "tests/support/sim_process.h"
#include "tests/support/temp_folder.h"
#include "tests/support/ui_session.h"

namespace {

using testsupport::Json;
using testsupport::SimOutput;
using testsupport::UiSession;

const std::string kList = "Canvas/LevelsPanel/List/Viewport/Content/";
const std::string kBriefing = "Canvas/PreOnGamePanel/Card/";
const std::string kPotions = "Canvas/PreOnGamePanel/Card/Potions/";

// The game time of the n-th (from 0) event of that panel, or -1.
double PanelTime(const SimOutput& run, const std::string& panel, const std::string& event, size_t n = 0) {
  for (const Json& e : run.Events("panel"))
    if (e["panel"] == panel && e["event"] == event && n-- == 0) return e["t"].get<double>();
  return -1;
}

std::vector<std::string> PanelsIn(const SimOutput& run) {
  std::vector<std::string> in;
  for (const Json& e : run.Events("panel"))
    if (e["event"] == "GoIn") in.push_back(e["panel"]);
  return in;
}

// From launch to the mission list: past the loading screen and the title, through the first-start
// screen and the main menu.
UiSession& ToTheMissionList(UiSession& ui) {
  ui.Wait(2.6).Tap("Canvas/FirstFading").Wait(0.75);
  ui.Tap("Canvas/HidleFirstStartPanel/Card/Begin").Wait(0.5);
  return ui.Tap("Canvas/HidlePanel/Buttons/Missions").Wait(0.5);
}

TEST(Menus, AFreshInstallLoadsBehindTheBarForTwoSecondsThenGreetsThePlayer) {
  testsupport::TempFolder save("menus-save");
  UiSession ui(testsupport::GameContent());
  const SimOutput& first = ui.Run({"--max-seconds", "3.5", "--save-dir", save.Path().string()});
  ASSERT_EQ(first.exitCode, 0) << first.err;
  // The loading screen hands over no sooner than two seconds in: the loads finish long before.
  const double handOver = PanelTime(first, "LoadingScreen", "OutEvent");
  EXPECT_GE(handOver, 2.0);
  EXPECT_LT(handOver, 3.0);
  EXPECT_EQ(PanelsIn(first), std::vector<std::string>{"Canvas/HidleFirstStartPanel"});
  EXPECT_FALSE(ui.IsShown("LoadingScreen"));
  EXPECT_TRUE(ui.IsShown("Canvas/FirstFading/Title"));
  EXPECT_EQ(ui.Text("Canvas/TapToContinue"), "Tap to continue");
  EXPECT_EQ(ui.Text("Canvas/FirstFading/Version").rfind("Version ", 0), 0u);
  // The first launch starts the continuous quests over and records the version; a second one only
  // records the version.
  auto saved = [](const SimOutput& run) {
    std::vector<std::string> keys;
    for (const Json& e : run.Events("save"))
      if (e["key"] == "GameVersion" || e["key"].get<std::string>().rfind("QuestStep_", 0) == 0) keys.push_back(e["key"]);
    return keys;
  };
  EXPECT_EQ(saved(first), (std::vector<std::string>{"QuestStep_KillsQuest", "QuestStep_PlayCountQuest", "GameVersion"}));
  const SimOutput second = testsupport::RunSim({{"--max-seconds", "0.5"}, {}, save.Path()});
  ASSERT_EQ(second.exitCode, 0) << second.err;
  EXPECT_EQ(saved(second), (std::vector<std::string>{"GameVersion"}));
}

TEST(Menus, TheMissionListShowsEachMissionWithItsNumberObjectiveLockAndBossMark) {
  UiSession ui(testsupport::GameContent());
  ToTheMissionList(ui).Wait(1);
  const SimOutput& run = ui.Run();
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The list snapped to mission 1, the only one open, near the bottom; mission 10 keeps its zero.
  EXPECT_EQ(ui.Text(kList + "Mission1/Body/Name"), "Mission 1");
  EXPECT_EQ(ui.Text(kList + "Mission1/Body/Missions"), "Kill 18 units");
  EXPECT_FALSE(ui.IsShown(kList + "Mission1/Body/Lock"));
  EXPECT_EQ(ui.Text(kList + "Mission2/Body/Missions"), "????? ??? ?????");  // "Reach 270 score"
  EXPECT_TRUE(ui.IsShown(kList + "Mission2/Body/Lock"));
  EXPECT_TRUE(ui.IsShown(kList + "Mission5/Body/Boss"));
  EXPECT_FALSE(ui.IsShown(kList + "Mission4/Body/Boss"));
  EXPECT_FALSE(ui.IsShown(kList + "Mission10/Body"));  // far above the view: switched off
  EXPECT_TRUE(ui.IsShown("Canvas/LevelsPanel/Survival/Lock"));
  EXPECT_TRUE(ui.IsShown("Canvas/PlayerPanel"));
}

TEST(Menus, ALockedMissionAndLockedSurvivalAreRefusedWithoutLeavingTheList) {
  UiSession ui(testsupport::GameContent());
  ToTheMissionList(ui).Tap("Canvas/LevelsPanel/Survival").Wait(0.5);
  const SimOutput& run = ui.Run();
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(ui.Text("Canvas/Toast"), "Finish mission 5 first to unlock survival mode");
  EXPECT_TRUE(ui.IsShown("Canvas/LevelsPanel"));
  EXPECT_FALSE(ui.IsShown("Canvas/PreOnGamePanel"));
  // A locked row's button is not interactable, so a tester's tap on it is refused as such.
  UiSession locked(testsupport::GameContent());
  ToTheMissionList(locked).Tap(kList + "Mission2");
  const SimOutput& refused = locked.Run();
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_NE(refused.err.find("not interactable"), std::string::npos) << refused.err;
}

TEST(Menus, ABriefingShowsTheRewardsStillToWinAndBackReturnsToTheList) {
  UiSession ui(testsupport::GameContent());
  ToTheMissionList(ui).Tap(kList + "Mission1").Wait(1);
  const SimOutput& run = ui.Run();
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(ui.Text(kBriefing + "Title"), "Mission 1");
  EXPECT_EQ(ui.Text(kBriefing + "Mission"), "Kill 18 units");
  EXPECT_EQ(ui.Text(kBriefing + "Rewards/RewardSlot(Clone)/Text"), "75");  // gold first
  EXPECT_EQ(ui.Text(kPotions + "Used/SlotScore/Description"), "Score\n0%");
  EXPECT_TRUE(ui.IsShown(kBriefing + "Start"));
  ui.Tap(kBriefing + "Back").Wait(1);
  const SimOutput& back = ui.Run();
  ASSERT_EQ(back.exitCode, 0) << back.err;
  EXPECT_FALSE(ui.IsShown("Canvas/PreOnGamePanel"));
  EXPECT_TRUE(ui.IsShown(kList + "Mission1"));
}

TEST(Menus, APotionChosenOnTheBriefingIsSavedAndRefusedWhenNoneIsOwned) {
  UiSession ui(testsupport::GameContent());
  ToTheMissionList(ui).Tap(kList + "Mission1").Wait(0.6);
  ui.Tap(kPotions + "Used/SlotGold").Wait(0.5);
  const SimOutput& open = ui.Run({"--give", "GoldPotion=2"});
  ASSERT_EQ(open.exitCode, 0) << open.err;
  // The list of gold potions: none, then by name GoldPotion (2 owned), GoldPotionLarge, GoldPotionSmall.
  EXPECT_FALSE(ui.IsShown(kBriefing + "Start"));
  EXPECT_TRUE(ui.IsShown(kPotions + "Change/Entry0/Mark"));
  EXPECT_EQ(ui.Text(kPotions + "Change/Entry1/Badge/Amount"), "2");
  EXPECT_EQ(ui.Text(kPotions + "Change/Entry2/Badge/Amount"), "0");
  // A potion none of which is owned is refused: nothing saved, the list stays.
  ui.Tap(kPotions + "Change/Entry2").Wait(0.5);
  const SimOutput& refused = ui.Run({"--give", "GoldPotion=2"});
  ASSERT_EQ(refused.exitCode, 0) << refused.err;
  for (const Json& e : refused.Events("save")) EXPECT_NE(e["key"], "ActivePotionKey_GOLD");
  EXPECT_FALSE(ui.IsShown(kBriefing + "Start"));
  // One owned is taken: saved for its type, the list closes, the slot shows it.
  ui.Tap(kPotions + "Change/Entry1").Wait(0.5);
  const SimOutput& chosen = ui.Run({"--give", "GoldPotion=2"});
  ASSERT_EQ(chosen.exitCode, 0) << chosen.err;
  bool saved = false;
  for (const Json& e : chosen.Events("save")) saved = saved || (e["key"] == "ActivePotionKey_GOLD" && e["value"] == "GoldPotion");
  EXPECT_TRUE(saved);
  EXPECT_TRUE(ui.IsShown(kBriefing + "Start"));
  EXPECT_EQ(ui.Text(kPotions + "Used/SlotGold/Description"), "Gold\n+50%");
  // Another of the same type replaces it; entry 0 then clears the type's choice.
  ui.Tap(kPotions + "Used/SlotGold").Wait(0.5).Tap(kPotions + "Change/Entry3").Wait(0.5);
  const SimOutput& replaced = ui.Run({"--give", "GoldPotion=2", "--give", "GoldPotionSmall=1"});
  ASSERT_EQ(replaced.exitCode, 0) << replaced.err;
  EXPECT_EQ(ui.Text(kPotions + "Used/SlotGold/Description"), "Gold\n+20%");
  ui.Tap(kPotions + "Used/SlotGold").Wait(0.5);
  const SimOutput& reopened = ui.Run({"--give", "GoldPotion=2", "--give", "GoldPotionSmall=1"});
  ASSERT_EQ(reopened.exitCode, 0) << reopened.err;
  EXPECT_TRUE(ui.IsShown(kPotions + "Change/Entry3/Mark"));
  EXPECT_FALSE(ui.IsShown(kPotions + "Change/Entry1/Mark"));
  ui.Tap(kPotions + "Change/Entry0").Wait(0.5);
  const SimOutput& cleared = ui.Run({"--give", "GoldPotion=2", "--give", "GoldPotionSmall=1"});
  ASSERT_EQ(cleared.exitCode, 0) << cleared.err;
  EXPECT_EQ(cleared.Events("save").back()["key"], "ActivePotionKey_GOLD");
  EXPECT_EQ(cleared.Events("save").back()["value"], "");
  EXPECT_EQ(ui.Text(kPotions + "Used/SlotGold/Description"), "Gold\n0%");
}

TEST(Menus, TheLeaderboardShowsTheSurvivalBestScoresWithTheirDays) {
  // A survival battle lost by the idle player reports its score; the next launch shows it.
  testsupport::TempFolder save("leaderboard-save");
  const std::vector<std::string> on = {"--now", "2025-03-04T10:00:00Z", "--save-dir", save.Path().string()};
  std::vector<std::string> survival = {"--survival", "--unlock-all", "--max-seconds", "600"};
  survival.insert(survival.end(), on.begin(), on.end());
  const SimOutput lost = testsupport::RunSim({survival, {}, save.Path()});
  ASSERT_EQ(lost.exitCode, 0) << lost.err;
  ASSERT_EQ(lost.summary["result"], "lost");
  UiSession ui(testsupport::GameContent());
  ui.Wait(2.6).Tap("Canvas/FirstFading").Wait(0.75).Tap("Canvas/HidleFirstStartPanel/Card/Begin").Wait(0.5);
  ui.Tap("Canvas/HidlePanel/Buttons/Leaderboard").Wait(0.5);
  std::vector<std::string> args = on;
  const SimOutput& shown = ui.Run(args);
  ASSERT_EQ(shown.exitCode, 0) << shown.err;
  const std::string row = "Canvas/LeaderboardPanel/Card/Rows/Row0/";
  EXPECT_EQ(ui.Text(row + "Rank"), "1");
  EXPECT_EQ(ui.Text(row + "Score"), std::to_string(static_cast<int>(lost.summary["score"].get<double>())));
  EXPECT_EQ(ui.Text(row + "Date"), "2025-03-04");
  EXPECT_FALSE(ui.IsShown("Canvas/LeaderboardPanel/Card/Rows/Row1"));
  EXPECT_FALSE(ui.IsShown("Canvas/LeaderboardPanel/Card/Empty"));
}

TEST(Menus, TheLeaderboardIsAScreenOfItsOwnSayingWhenNoScoreIsYetKept) {
  UiSession ui(testsupport::GameContent());
  ui.Wait(2.6).Tap("Canvas/FirstFading").Wait(0.75).Tap("Canvas/HidleFirstStartPanel/Card/Begin").Wait(0.5);
  ui.Tap("Canvas/HidlePanel/Buttons/Leaderboard").Wait(0.5);
  const SimOutput& run = ui.Run();
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(ui.Text("Canvas/LeaderboardPanel/Card/Title"), "Best survival scores");
  EXPECT_EQ(ui.Text("Canvas/LeaderboardPanel/Card/Empty"), "No survival score yet: play survival to set one.");
  EXPECT_FALSE(ui.IsShown("Canvas/LeaderboardPanel/Card/Rows/Row0"));
  ui.Tap("Canvas/LeaderboardPanel/Card/Close").Wait(0.5);
  const SimOutput& closed = ui.Run();
  ASSERT_EQ(closed.exitCode, 0) << closed.err;
  EXPECT_FALSE(ui.IsShown("Canvas/LeaderboardPanel"));
  EXPECT_TRUE(ui.IsShown("Canvas/HidlePanel/Buttons/Missions"));
}

// When an event happened in the time input lines are written in: the frames' own time, which runs on
// while the game is paused (the trace's "t" is game time, which stands still under the briefing).
double RealTime(const Json& event) { return event["frame"].get<double>() / 60.0; }

double PanelRealTime(const SimOutput& run, const std::string& panel, const std::string& event, size_t n = 0) {
  for (const Json& e : run.Events("panel"))
    if (e["panel"] == panel && e["event"] == event && n-- == 0) return RealTime(e);
  return -1;
}

// A fresh install played to mission 1 by the menus, the battle won by the bot, its results tapped
// through, Next back to the list where mission 2 unlocks, then mission 2's briefing and back to the
// main menu. Each step's timing is read from the run before it.
TEST(Menus, MissionOneFromTheMenusToTheUnlockOfMissionTwoAndBackToTheMainMenu) {
  UiSession ui(testsupport::GameContent());
  auto play = [&](double pastTheBattle) {
    return ui.Run({"--player", "bot", "--seed", "7", "--give", "GoldPotion=1", "--max-seconds", "400", "--after-battle",
                   std::to_string(pastTheBattle)});
  };
  ToTheMissionList(ui).Tap(kList + "Mission1").Wait(0.6);
  ui.Tap(kPotions + "Used/SlotGold").Wait(0.5).Tap(kPotions + "Change/Entry1").Wait(0.5);
  ui.Tap(kBriefing + "Start");
  const SimOutput won = play(16);
  ASSERT_EQ(won.exitCode, 0) << won.err;
  ASSERT_EQ(won.summary["result"], "won");
  // The potion chosen on the briefing was drunk as the battle began, its bonus is in the gold won.
  bool drunk = false;
  for (const Json& e : won.Events("save")) drunk = drunk || (e["key"] == "Item_GoldPotion" && e["value"] == "0");
  EXPECT_TRUE(drunk);
  EXPECT_GT(won.summary["gold_won"].get<double>(), 36.0);  // what the bot wins without it

  const double over = RealTime(won.Events("game_over").at(0));
  const double firstReward = PanelRealTime(won, "Canvas/RewardsPanel", "InEvent");
  ASSERT_GT(firstReward, over);
  ui.At(firstReward + 0.3).Tap("Canvas/RewardsPanel");
  const SimOutput gold = play(ui.Now() - over + 3);
  const double secondReward = PanelRealTime(gold, "Canvas/RewardsPanel", "InEvent", 1);
  ASSERT_GT(secondReward, firstReward);
  ui.At(secondReward + 0.3).Tap("Canvas/RewardsPanel");
  const SimOutput exp = play(ui.Now() - over + 4);
  const double buttons = PanelRealTime(exp, "Canvas/RewardsPanel", "OutEvent", 1) + 3;
  ui.At(buttons).Tap("Canvas/GameOverPanel/Buttons/Next");

  // Next: the list comes back without the game going idle, and mission 2 unlocks letter by letter.
  const SimOutput midway = play(ui.Now() - over + 1.6);
  ASSERT_EQ(midway.exitCode, 0) << midway.err;
  const double listIn = PanelRealTime(midway, "Canvas/LevelsPanel", "GoIn", 1);  // the second time in
  ASSERT_GT(listIn, buttons);
  const std::string revealing = ui.Text(kList + "Mission2/Body/Missions");
  EXPECT_EQ(revealing.size(), std::string("Reach 270 score").size());
  EXPECT_NE(revealing.find('?'), std::string::npos) << revealing;
  EXPECT_NE(revealing.rfind("Re", 0), std::string::npos) << revealing;
  ui.At(listIn + 3);
  const SimOutput unlocked = play(ui.Now() - over + 0.5);
  EXPECT_EQ(ui.Text(kList + "Mission2/Body/Missions"), "Reach 270 score");
  EXPECT_FALSE(ui.IsShown(kList + "Mission2/Body/Lock"));
  EXPECT_EQ(ui.Text(kList + "Mission3/Body/Missions"), "??????? ????? ???????");  // still locked
  std::vector<std::string> states;
  for (const Json& e : unlocked.Events("state")) states.push_back(e["state"]);
  EXPECT_EQ(states, (std::vector<std::string>{"PLAY", "GAME_OVER"}));

  // Mission 2's briefing, back to the list, back to the main menu.
  ui.Tap(kList + "Mission2").Wait(0.6);
  const SimOutput briefing = play(ui.Now() - over + 0.5);
  EXPECT_EQ(ui.Text(kBriefing + "Title"), "Mission 2");
  EXPECT_EQ(ui.Text(kBriefing + "Mission"), "Reach 270 score");
  // The one gold potion was drunk in mission 1: its choice drops out by itself.
  EXPECT_EQ(ui.Text(kPotions + "Used/SlotGold/Description"), "Gold\n0%");
  ui.Tap(kBriefing + "Back").Wait(0.6).Tap("Canvas/LevelsPanel/Header/Back").Wait(0.6);
  const SimOutput home = play(ui.Now() - over + 0.5);
  ASSERT_EQ(home.exitCode, 0) << home.err;
  EXPECT_TRUE(ui.IsShown("Canvas/HidlePanel/Buttons/Missions"));
  EXPECT_FALSE(ui.IsShown("Canvas/LevelsPanel"));
  std::vector<std::string> in = PanelsIn(home);
  std::erase(in, "Canvas/PlayerPanel");
  // The screens only: the main menu's badges and alerts (a gift ready, a quest reward waiting) come in
  // with it.
  std::erase_if(in, [](const std::string& path) { return std::count(path.begin(), path.end(), '/') > 1; });
  const std::vector<std::string> tail(in.end() - 3, in.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"Canvas/PreOnGamePanel", "Canvas/LevelsPanel", "Canvas/HidlePanel"}));
}

TEST(Menus, TheBackKeyQuitsFromTheMainMenuOnly) {
  struct Case {
    const char* name;
    bool toTheList;
    bool quits;
  };
  for (const Case c : {Case{"main menu", false, true}, Case{"mission list", true, false}}) {
    SCOPED_TRACE(c.name);
    UiSession ui(testsupport::GameContent());
    ui.Wait(2.6).Tap("Canvas/FirstFading").Wait(0.75).Tap("Canvas/HidleFirstStartPanel/Card/Begin").Wait(0.5);
    if (c.toTheList) ui.Tap("Canvas/HidlePanel/Buttons/Missions").Wait(0.5);
    const double pressed = ui.Now();
    ui.Key("back").Wait(2);
    const SimOutput& run = ui.Run();
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const double ran = run.summary["frames"].get<double>() / 60.0;
    if (c.quits)
      EXPECT_NEAR(ran, pressed, 0.05);
    else
      EXPECT_GT(ran, pressed + 2);
  }
}

}  // namespace

// Missions end to end through skelvane-sim: which battles a save folder may play, the waves and quest
// in the trace, a won mission's unlocking, reward flag and stars carried to the next run, and the
// mission lists refused at load.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/sim_process.h"

namespace {

using testsupport::Json;

// One command line the simulator must turn down. `message` is searched for inside the error
// output, so text around it may change but the wording itself may not.
struct RefusalCase {
  std::vector<std::string> args;
  std::string message;
};

TEST(MissionChoice, LockedMissingAndClosedBattlesAreRefusedUnlessAllIsUnlocked) {
  const RefusalCase cases[] = {
      {{"--mission", "2"}, "--mission 2: the mission is locked"},
      {{"--mission", "31"}, "--mission 31: there is no such mission (missions 1 to 30)"},
      {{"--survival"}, "--survival: survival opens once mission 5 is won"},
  };
  // These runs name no save folder and carry no win from an earlier run, so missions past the
  // first are still locked. An exit status of 2 marks a refused choice.
  for (const RefusalCase& c : cases) {
    const testsupport::SimOutput run = testsupport::RunSim({c.args});
    EXPECT_EQ(run.exitCode, 2) << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // Either no trace at all or a trace without "state" lines counts as no battle.
    EXPECT_TRUE(run.trace.empty() || run.Events("state").empty()) << "no battle started";
  }
  // One second is too short to decide the battle, yet the exit status is 0. That status means the
  // run was accepted and finished, so tests that need a victory also check the summary's "result".
  std::vector<std::string> unlocked = {"--mission", "30", "--unlock-all", "--max-seconds", "1"};
  EXPECT_EQ(testsupport::RunSim({unlocked}).exitCode, 0);
  EXPECT_EQ(testsupport::RunSim({{"--mission", "31", "--unlock-all"}}).exitCode, 2) << "no mission 31 to unlock";
}

TEST(MissionBattle, TheTraceShowsTheSpecialWavesAndTheQuest) {
  const testsupport::SimOutput run = testsupport::RunSim({{"--mission", "1", "--max-seconds", "20"}});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<Json> waves = run.Events("wave");
  // An ASSERT, because the lines below index the first two waves and must not run on a shorter
  // list.
  ASSERT_GE(waves.size(), 2u);
  EXPECT_EQ(waves[0]["index"], 0);
  EXPECT_EQ(waves[0]["kind"], "special");
  EXPECT_EQ(waves[1]["index"], 1);
  for (const Json& spawn : run.Events("spawn")) EXPECT_GE(spawn["wave"].get<int>(), 0);
  const std::vector<Json> quest = run.Events("quest");
  ASSERT_FALSE(quest.empty());
  EXPECT_EQ(quest[0]["kind"], "kill");
  EXPECT_EQ(quest[0]["description"], "Kill 18 units");
  EXPECT_EQ(run.summary["mode"], "mission");
  EXPECT_EQ(run.summary["mission"], 1);
}

// Mission 1 made a short time mission, so an idle player holds out and wins it.
TEST(MissionBattle, AWonMissionUnlocksTheNextOnceRewardsAndSavesItsStars) {
  testsupport::ContentCopy content;
  content.Edit("scenes/Game.json", [](Json& scene) {
    for (Json& object : scene["objects"])
      if (object["name"] == "LevelsManager") {
        // Found by position: LevelsManager's first component and that component's first level,
        // which is mission 1.
        Json& first = object["components"][0]["Levels"][0];
        first["K"] = false;
        first["T"] = true;
        // The summary's game time is checked against this 5 with a tolerance of 0.05, which is
        // three frames at 60 a second.
        first["Time"] = 5;
      }
  });
  testsupport::TempFolder save;
  // No --unlock-all here, so whatever opens mission 2 later must come from this win. The three
  // runs share one content copy and one save folder.
  const testsupport::SimOutput won = testsupport::RunSim({{"--mission", "1", "--max-seconds", "30"}, content.Path(), save.Path()});
  ASSERT_EQ(won.exitCode, 0) << won.err;
  EXPECT_EQ(won.summary["result"], "won");
  EXPECT_NEAR(won.summary["game_time"].get<double>(), 5, 0.05);
  std::vector<std::string> keys;
  for (const Json& w : won.Events("save")) keys.push_back(w["key"]);
  auto saved = [&keys](const std::string& key) { return std::find(keys.begin(), keys.end(), key) != keys.end(); };
  EXPECT_TRUE(saved("LevelUnlocked_2"));
  EXPECT_TRUE(saved("LevelRewarded_1"));
  EXPECT_TRUE(saved("LevelStars_1"));
  std::vector<std::string> music;
  for (const Json& m : won.Events("music")) music.push_back(m["track"]);
  EXPECT_EQ(music.back(), "Triumph");
  EXPECT_EQ(won.Events("quest").back()["time_left"], 0);

  // On a save without the win this same choice exits with 2, so 0 shows that the unlock was read
  // back from the folder.
  const testsupport::SimOutput next = testsupport::RunSim({{"--mission", "2", "--max-seconds", "1"}, content.Path(), save.Path()});
  EXPECT_EQ(next.exitCode, 0) << "mission 2 is open in the same save folder: " << next.err;
  const testsupport::SimOutput again = testsupport::RunSim({{"--mission", "1", "--max-seconds", "30"}, content.Path(), save.Path()});
  for (const Json& w : again.Events("save"))
    EXPECT_NE(w["key"], "LevelRewarded_1") << "the first completion is rewarded once";
}

// A mission list that would be met at its first frame, or could not be told apart, is refused at load.
TEST(MissionList, AGoalThatIsMetAtOnceOrANumberListedTwiceIsAContentError) {
  struct Case {
    const char* name;
    std::function<void(Json& levels)> change;
    // The path expected in the error, with levels counted from zero. For a repeated number it
    // names the later entry: Levels[2] copies the number of Levels[0], and Levels[2] is reported.
    const char* field;
  } const cases[] = {
      {"no goal set", [](Json& levels) { levels[0].erase("Kill"); }, "LevelsManager.Levels[0].Kill"},
      {"a score goal of 0",
       [](Json& levels) {
         // The goal is switched from kills to score, so the zero below is the goal in force.
         levels[1]["K"] = false;
         levels[1]["S"] = true;
         levels[1]["Score"] = 0;
       },
       "LevelsManager.Levels[1].Score"},
      {"a mission number twice", [](Json& levels) { levels[2]["index"] = levels[0]["index"]; }, "LevelsManager.Levels[2].index"},
      {"a scripted wave of none",
       [](Json& levels) { levels[0]["SpecialWaves"][0]["Count"] = 0; },
       "LevelsManager.Levels[0].SpecialWaves[0].Count"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new copy for each case, so one broken list can't cause the next case's error.
    testsupport::ContentCopy content;
    content.Edit("scenes/Game.json", [&c](Json& scene) {
      for (Json& object : scene["objects"])
        for (Json& component : object["components"])
          if (component["type"] == "LevelsManager") c.change(component["Levels"]);
    });
    // Mission 1 is requested even when the bad entry is the second or third, so the whole list has
    // to be checked, not just the mission played.
    const testsupport::SimOutput run = testsupport::RunSim({{"--mission", "1", "--max-seconds", "5"}, content.Path(), {}});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find("Game.json"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.field), std::string::npos) << run.err;
    EXPECT_TRUE(run.Events("game_over").empty());
  }
}

// Survival opens with the mission the game names, not the one before it: winning mission 4 leaves it
// closed in that save folder, winning mission 5 opens it there without --unlock-all.
TEST(MissionBattle, SurvivalOpensOnceTheMissionOpeningItIsWon) {
  testsupport::ContentCopy content;
  content.Edit("scenes/Game.json", [](Json& scene) {
    for (Json& object : scene["objects"])
      if (object["name"] == "LevelsManager")
        for (Json& level : object["components"][0]["Levels"])
          if (level["index"] == 4 || level["index"] == 5) {  // short time missions an idle player holds out
            level["K"] = false;
            level["T"] = true;
            level["Time"] = 5;
            level["IsBossLevel"] = false;
          }
  });
  testsupport::TempFolder save;
  // Each call uses the same content copy and save folder, so a win in one run is there for the
  // next.
  auto run = [&](std::vector<std::string> args) { return testsupport::RunSim({std::move(args), content.Path(), save.Path()}); };
  const std::vector<std::string> survival = {"--survival", "--max-seconds", "1"};

  // Pass one: survival is refused on the empty save, then mission 4 is won. Pass two: survival is
  // still refused despite that win, then mission 5 is won. Only the run after the loop gets in.
  for (const char* mission : {"4", "5"}) {
    const testsupport::SimOutput before = run(survival);
    EXPECT_EQ(before.exitCode, 2) << "survival before mission " << mission << " is won: " << before.err;
    EXPECT_NE(before.err.find("--survival: survival opens once mission 5 is won"), std::string::npos) << before.err;
    // --unlock-all lets missions 4 and 5 be played with 1 to 3 never won. It holds for that run
    // alone: the survival runs leave it out, and the refusal in the second pass shows the flag
    // left nothing open in the save.
    const testsupport::SimOutput won = run({"--mission", mission, "--unlock-all", "--max-seconds", "30"});
    ASSERT_EQ(won.exitCode, 0) << won.err;
    // Stops the test on a loss, since the survival checks that follow depend on this win.
    ASSERT_EQ(won.summary["result"], "won") << "mission " << mission;
  }
  const testsupport::SimOutput after = run(survival);
  EXPECT_EQ(after.exitCode, 0) << after.err;
  EXPECT_EQ(after.summary["mode"], "survival");
}

}  // namespace

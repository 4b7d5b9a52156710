// The game flow as the simulator's trace reports it: the music, the state, the stars and the one
// "gameOver" analytics event of a battle, and the summary's result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/sim_process.h"

namespace {

using testsupport::Json;

// What the game flow itself reports.
const std::vector<std::string> kFlowEvents{"music", "state", "stars", "game_over", "analytics"};

std::vector<std::string> Field(const std::vector<Json>& lines, const char* name) {
  std::vector<std::string> values;
  for (const Json& l : lines) values.push_back(l[name].is_string() ? l[name].get<std::string>() : l[name].dump());
  return values;
}

TEST(GameFlowTrace, AMenuRunPlaysTheMenuMusicAndStaysIdle) {
  const testsupport::SimOutput run = testsupport::RunSim({{"--max-seconds", "1"}});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Field(run.Events("music"), "track"), std::vector<std::string>{"Menu"});
  EXPECT_TRUE(run.Events("state").empty());
  EXPECT_EQ(run.summary["mode"], "menu");
  EXPECT_EQ(run.summary["result"], "timeout");
  EXPECT_TRUE(run.summary["stars"].is_null());
}

TEST(GameFlowTrace, ASurvivalRunStartsPlayWithThreeStarsAndTheFirstBattleTrack) {
  const testsupport::SimOutput run = testsupport::RunSim({{"--survival", "--unlock-all", "--max-seconds", "1"}});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.EventNames(kFlowEvents), (std::vector<std::string>{"music", "state", "stars", "music"}));
  EXPECT_EQ(Field(run.Events("state"), "state"), std::vector<std::string>{"PLAY"});
  EXPECT_EQ(Field(run.Events("stars"), "stars"), std::vector<std::string>{"3"});
  EXPECT_EQ(Field(run.Events("music"), "track"), (std::vector<std::string>{"Menu", "Battle0"}));
  EXPECT_EQ(run.summary["mode"], "survival");
  EXPECT_EQ(run.summary["result"], "timeout");
  EXPECT_EQ(run.summary["stars"], 3);
}

// The battle's end told by the game manager alone: in a copy of the content with the game scene only,
// the manager's own object carries an animation whose events take two stars and then raise the game
// over, as fallen ranks and the King would.
class ScriptedBattleEnd : public testing::Test {
 protected:
  void SetUp() override {
    content.Write("scenes/scenes.json", R"({"scenes": ["Game"]})");
    content.Write("animation/TestBattleEnd.json", R"({
      "defaultState": "Run",
      "states": [{"name": "Run", "length": 2,
                  "events": [{"time": 0.5, "operation": "LosingStage"},
                             {"time": 1.0, "operation": "LosingStage"},
                             {"time": 1.5, "operation": "RaiseGameOver"}]}]})");
    content.Edit("scenes/Game.json", [](Json& scene) {
      for (Json& object : scene["objects"])
        if (object["name"] == "GameManager")
          object["components"].push_back({{"type", "Animator"}, {"Controller", "TestBattleEnd"}});
    });
  }
  testsupport::ContentCopy content;
};

TEST_F(ScriptedBattleEnd, TheTraceFollowsTheBattleToItsEndAndTheRunStopsThere) {
  const testsupport::SimOutput run = testsupport::RunSim({{"--survival", "--unlock-all", "--max-seconds", "10"}, content.Path()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.EventNames(kFlowEvents), (std::vector<std::string>{"music", "state", "stars", "music", "stars", "music",
                                                                   "stars", "music", "state", "game_over", "analytics"}));
  EXPECT_EQ(Field(run.Events("stars"), "stars"), (std::vector<std::string>{"3", "2", "1"}));
  EXPECT_EQ(Field(run.Events("music"), "track"), (std::vector<std::string>{"Menu", "Battle0", "Battle1", "Battle2"}));
  EXPECT_EQ(Field(run.Events("state"), "state"), (std::vector<std::string>{"PLAY", "GAME_OVER"}));
  EXPECT_EQ(run.Events("game_over").at(0)["success"], false);

  const Json analytics = run.Events("analytics").at(0);
  EXPECT_EQ(analytics["name"], "gameOver");
  // Nothing was killed; the battle lasted a second and a half of play.
  EXPECT_EQ(analytics["params"],
            (Json{{"exp", "0"}, {"gold", "0"}, {"lvl", "Survival"}, {"score", "0"}, {"time", "00:00:01"}}));
  EXPECT_NEAR(analytics["t"].get<double>(), 1.5, 0.05);

  EXPECT_EQ(run.summary["result"], "lost");
  EXPECT_EQ(run.summary["stars"], 1);
  EXPECT_LT(run.summary["game_time"].get<double>(), 2.0) << "the run ends with the battle";
}

TEST_F(ScriptedBattleEnd, ABattleLostSavesNoStars) {
  testsupport::TempFolder save;
  const testsupport::SimOutput run =
      testsupport::RunSim({{"--survival", "--unlock-all", "--max-seconds", "10"}, content.Path(), save.Path()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  for (const Json& write : run.Events("save"))
    EXPECT_EQ(write["key"].get<std::string>().rfind("LevelStars_", 0), std::string::npos) << write.dump();
}

}  // namespace

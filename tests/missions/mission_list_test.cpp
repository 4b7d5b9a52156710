// The game's own mission list, as the content ships it: numbered from 1 without gaps, mixing the three
// goals, a boss every fifth mission, rewards that grow, and goals that the waves can meet.
#include <gtest/gtest.h>

#include <map>

#include "app/common/game_host.h"
#include "engine/core/content_library.h"
#include "game/battlefield/unit.h"
#include "game/missions/levels_manager.h"
#include "tests/game_support/game_test_world.h"

namespace {

TEST(MissionList, TheShippedMissionsAreNumberedFromOneAndGrowHarder) {
  app::RegisterAllTypes();
  // The controllers and sounds the templates name; kept to the end of the program, as the pool's
  // objects may refer to them.
  static auto* runtime = new app::EngineRuntime();
  gametest::GameTestWorld env;
  runtime->LoadLibraries(SKELVANE_SOURCE_DIR "/content");
  runtime->MakeCurrent();
  engine::ContentLibrary content;
  content.Load(SKELVANE_SOURCE_DIR "/content");
  env.world.SetSceneSource(&content);
  ASSERT_TRUE(env.world.LoadScene("Game"));
  game::LevelsManager* missions = game::LevelsManager::Instance();
  ASSERT_NE(missions, nullptr);
  const std::vector<game::Level>& levels = missions->Levels;
  ASSERT_GE(levels.size(), 30u);
  std::map<std::string, int> goals;
  for (size_t i = 0; i < levels.size(); ++i) {
    const game::Level& level = levels[i];
    SCOPED_TRACE("mission " + level.name());
    EXPECT_EQ(level.index, static_cast<int>(i) + 1);
    EXPECT_EQ(level.IsBossLevel, level.index % 5 == 0);
    if (i > 0) {
      EXPECT_GT(level.Gold, levels[i - 1].Gold);
      EXPECT_GT(level.Exp, levels[i - 1].Exp);
    }
    const std::string goal = level.Quest().Description();
    ++goals[goal.substr(0, goal.find(' '))];
    if (!level.AllowDynamicsWaves && level.K) {
      int invaders = 0;
      for (const game::UnitStack& stack : level.SpecialWaves) invaders += stack.Count + (stack.HasMagician ? 1 : 0);
      EXPECT_GE(invaders, level.Kill) << "without dynamic waves the scripted ones must bring enough to kill";
    }
    if (level.IsBossLevel) {
      bool boss = false;
      for (const game::UnitStack& stack : level.SpecialWaves) boss |= stack.Unit && stack.Unit->gameObject().name == "Giant";
      EXPECT_TRUE(boss) << "a boss mission brings a giant";
    }
  }
  EXPECT_GE(goals["Kill"], 5);
  EXPECT_GE(goals["Reach"], 5);
  EXPECT_GE(goals["Survive"], 5);
  EXPECT_TRUE(env.Errors().empty());
}

}  // namespace

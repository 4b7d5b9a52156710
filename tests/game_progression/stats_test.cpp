// Lifetime statistics: loaded when the manager is created, added to at each game over (kills with
// loot, one battle, whole seconds of play in scaled time) and saved, once per battle.
#include <gtest/gtest.h>

#include "progression_fixture.h"

using game::GameManager;

namespace {

class Stats : public testing::Test {
 protected:
  progressiontest::ProgressionWorld world;
};

TEST_F(Stats, GameOverAddsTheBattlesKillsAndWholeSecondsAndSavesThem) {
  world.obscured().SetULong("Stats_Kills", 100);
  world.obscured().SetULong("Stats_PlayedGames", 4);
  world.obscured().SetULong("Stats_TotalPlayedTime", 1000);
  world.Start();
  EXPECT_EQ(world.stats->Stats.Kills, 100u);

  GameManager::RaiseNewGame();
  for (int i = 0; i < 12; ++i) world.player->AddScore({1, 1, 1});
  world.w.Step(65 * 60 + 54, 1.0f / 60.0f);  // 65.9 seconds
  GameManager::RaiseGameOver();
  GameManager::RaiseGameOver();
  EXPECT_EQ(world.obscured().GetULong("Stats_Kills", 0), 112u);
  EXPECT_EQ(world.obscured().GetULong("Stats_PlayedGames", 0), 5u);
  EXPECT_EQ(world.obscured().GetULong("Stats_TotalPlayedTime", 0), 1065u);
}

TEST_F(Stats, TheBattleClockStandsStillWhenPausedAndOutsideABattle) {
  world.Start();
  world.w.Step(60);
  EXPECT_FLOAT_EQ(world.stats->PlayedTime, 0);
  GameManager::RaiseNewGame();
  world.w.Step(60);
  world.gameManager->PauseGame();
  world.w.Step(120);
  world.gameManager->ResumeGameInstant();
  EXPECT_NEAR(world.stats->PlayedTime, 1.0f, 1e-3f);
  GameManager::RaiseGameOver();
  world.w.Step(60);
  EXPECT_NEAR(world.stats->PlayedTime, 1.0f, 1e-3f);
  GameManager::RaiseNewGame();
  EXPECT_FLOAT_EQ(world.stats->PlayedTime, 0);
}

}  // namespace

// The waves end to end through skelvane-sim: a survival battle starts as hard as the player's level
// says (the saved level, read by the game as it starts), and every scripted wave of a mission comes,
// in its order (none skipped), however early the player empties the field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/sim_process.h"

namespace {

using testsupport::Json;

// The invaders of the first dynamic waves of a survival battle played by the bot.
int FirstWavesInvaders(int level, int seed) {
  const testsupport::SimOutput run = testsupport::RunSim(
      {{"--survival", "--unlock-all", "--level", std::to_string(level), "--seed", std::to_string(seed), "--max-seconds", "20",
        "--player", "bot"}});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  int invaders = 0;
  const std::vector<Json> waves = run.Events("wave");
  for (size_t i = 0; i < waves.size() && i < 3; ++i) invaders += waves[i]["count"].get<int>();
  return invaders;
}

TEST(Waves, ASurvivalBattleStartsHarderTheHigherThePlayersLevel) {
  for (int seed : {1, 2}) {
    SCOPED_TRACE(seed);
    EXPECT_GT(FirstWavesInvaders(15, seed), FirstWavesInvaders(1, seed)) << "level 15 starts 84 seconds further on";
  }
}

TEST(Waves, EveryScriptedWaveOfAMissionComesInItsOrder) {
  const testsupport::SimOutput run =
      testsupport::RunSim({{"--mission", "1", "--unlock-all", "--seed", "2", "--max-seconds", "300", "--player", "bot"}});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::vector<int> scripted;
  bool dynamic = false;
  for (const Json& wave : run.Events("wave")) {
    if (wave["kind"] == "special") scripted.push_back(wave["count"]);
    else dynamic = true;
  }
  EXPECT_TRUE(dynamic) << "the bot empties the field early, which brings dynamic waves between them";
  // The battle may be won before the last of them comes; none is skipped on the way.
  const std::vector<int> script{4, 5, 6};
  ASSERT_GE(scripted.size(), 2u);
  EXPECT_EQ(scripted, std::vector<int>(script.begin(), script.begin() + static_cast<long>(scripted.size())));
}

}  // namespace

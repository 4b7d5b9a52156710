// End to end through skelvane-sim: an idle player in survival. Dynamic waves come from the spawn
// points, walk to the Guards, fight and take the ranks one by one (a star and a tenser music each),
// the King falls, the battle ends once, every invader still on the field is killed by the clean-up,
// and the run exits 0.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "tests/support/sim_process.h"

namespace {

TEST(BattleEndToEnd, AnIdlePlayerLosesRankByRankThenTheKing) {
  const testsupport::SimOutput run =
      testsupport::RunSim({{"--survival", "--unlock-all", "--seed", "7", "--max-seconds", "300", "--player", "idle"}});
  ASSERT_EQ(run.exitCode, 0);

  // Every invader came with a wave announced before it, as many as the wave said.
  std::map<int, int> announced, released;
  for (const auto& line : run.trace) {
    if (line["ev"] == "wave") {
      EXPECT_EQ(line["kind"], "dynamic") << "survival has no special waves; skeletons come later";
      announced[line["index"].get<int>()] = line["count"].get<int>();
    }
    if (line["ev"] == "spawn") {
      const int wave = line["wave"];
      EXPECT_TRUE(announced.contains(wave)) << line.dump();
      ++released[wave];
    }
  }
  ASSERT_GE(announced.size(), 2u);
  for (const auto& [wave, count] : released) EXPECT_LE(count, announced[wave]);

  // Ranks fall in order, each costing a star, then the King.
  std::vector<int> ranksFallen;
  std::map<int, int> guardsLost;
  for (const auto& g : run.Events("guard_death")) {
    const int rank = g["rank"];
    if (++guardsLost[rank] == (rank == 0 ? 1 : rank == 3 ? 2 : 3)) ranksFallen.push_back(rank);
  }
  EXPECT_EQ(ranksFallen, (std::vector<int>{1, 2, 3, 0}));
  std::vector<int> stars;
  for (const auto& s : run.Events("stars")) stars.push_back(s["stars"]);
  EXPECT_EQ(stars, (std::vector<int>{3, 2, 1, 0}));
  std::vector<std::string> music;
  for (const auto& m : run.Events("music")) music.push_back(m["track"]);
  ASSERT_GE(music.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(music.end() - 4, music.end()),
            (std::vector<std::string>{"Battle1", "Battle2", "Battle2", "Lost"}));

  const auto gameOvers = run.Events("game_over");
  ASSERT_EQ(gameOvers.size(), 1u);
  EXPECT_EQ(gameOvers[0]["success"], false);
  const double end = gameOvers[0]["t"];

  // Guards killed invaders with their blows (a die sound's source) before the end; at the end every
  // invader still on the field was killed by the clean-up, in the frame of the King's fall.
  std::set<std::string> alive;
  for (const auto& line : run.trace) {
    if (line["ev"] == "spawn") alive.insert(line["id"].get<std::string>());
    if (line["ev"] == "death") alive.erase(line["unit"].get<std::string>());
  }
  EXPECT_TRUE(alive.empty()) << alive.size() << " invaders left standing";
  int killedByGuards = 0;
  for (const auto& d : run.Events("death"))
    if (d["t"].get<double>() < end && d["source"] == "Unit") ++killedByGuards;
  EXPECT_GT(killedByGuards, 0);
  EXPECT_GT(run.Events("recycle").size(), 0u) << "the fallen returned to the pool during the battle";
}

}  // namespace

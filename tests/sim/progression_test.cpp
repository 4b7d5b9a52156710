// End to end through skelvane-sim: what a battle earns and what the next one starts from. Invaders
// killed by the Guards carry loot; the tally credits it ("loot" lines), the game over banks it once,
// and the save folder carries gold, best score, level and statistics to the next run. A gold potion
// drunk for the battle makes the same seeded battle pay half as much again, and one potion fewer is
// owned afterwards.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/sim_process.h"

namespace {

using testsupport::Json;

std::string Invaders() {
  std::string lines;
  const char* kinds[] = {"Footman", "Raider", "Spearman", "Footman"};
  for (int i = 0; i < 6; ++i) lines += Json{{"t", 1 + i * 6.0}, {"spawn", kinds[i % 4]}, {"count", 5}}.dump() + "\n";
  return lines;
}

class Progression : public testing::Test {
 protected:
  testsupport::SimOutput Battle(const std::filesystem::path& save, std::vector<std::string> extra = {}) {
    std::vector<std::string> args{"--survival", "--unlock-all", "--seed", "11", "--max-seconds", "300", "--input", input.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return testsupport::RunSim({args, {}, save});
  }
  // The last value the run saved under `key`, or empty.
  static std::string LastSaved(const testsupport::SimOutput& run, const std::string& key) {
    std::string value;
    for (const Json& write : run.Events("save"))
      if (write["key"] == key) value = write["value"];
    return value;
  }
  testsupport::TempFolder folder;
  std::filesystem::path input = folder.Write("input.jsonl", Invaders());
};

TEST_F(Progression, LootIsCreditedDuringTheBattleAndBankedAtItsEnd) {
  const testsupport::SimOutput run = Battle(folder.Path() / "save");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.summary["result"], "lost");
  const std::vector<Json> loot = run.Events("loot");
  ASSERT_GT(loot.size(), 0u) << "the Guards killed looted invaders";
  double gold = 0, exp = 0, score = 0;
  for (const Json& l : loot) gold += l["gold"].get<double>(), exp += l["exp"].get<double>(), score += l["score"].get<double>();
  EXPECT_EQ(run.summary["kills"], loot.size());
  EXPECT_EQ(run.summary["gold_won"].get<double>(), std::floor(gold));
  EXPECT_EQ(run.summary["exp_won"].get<double>(), std::floor(exp));
  EXPECT_EQ(run.summary["score"].get<double>(), std::floor(score));
  EXPECT_EQ(run.summary["player"]["gold"].get<double>(), std::floor(gold)) << "a fresh install banks what it won";

  // Every loot line names the invader whose death follows it; the end-of-battle clean-up kills what
  // is left, and credits none of it.
  bool over = false;
  for (size_t i = 0; i < run.trace.size(); ++i) {
    const Json& line = run.trace[i];
    if (line["ev"] == "game_over") over = true;
    if (line["ev"] != "loot") continue;
    EXPECT_FALSE(over) << "loot after the game over: " << line.dump();
    ASSERT_LT(i + 1, run.trace.size());
    EXPECT_EQ(run.trace[i + 1]["ev"], "death");
    EXPECT_EQ(run.trace[i + 1]["unit"], line["unit"]);
  }
  EXPECT_TRUE(over);

  const Json report = run.Events("analytics").at(0)["params"];
  EXPECT_EQ(report["gold"], std::to_string(static_cast<int>(std::floor(gold))));
  EXPECT_NE(report["time"], "00:00:00");
}

TEST_F(Progression, EachRunStartsFromWhatTheRunsBeforeItBanked) {
  const std::filesystem::path save = folder.Path() / "save";
  std::vector<testsupport::SimOutput> runs;
  for (int i = 0; i < 3; ++i) {
    runs.push_back(Battle(save));
    ASSERT_EQ(runs.back().exitCode, 0) << runs.back().err;
  }
  int gold = 0, exp = 0, kills = 0;
  for (const testsupport::SimOutput& run : runs) {
    gold += run.summary["gold_won"].get<int>();
    exp += run.summary["exp_won"].get<int>();
    kills += run.summary["kills"].get<int>();
  }
  ASSERT_GT(gold, 0);
  const testsupport::SimOutput& last = runs.back();
  EXPECT_EQ(last.summary["player"]["gold"], gold);

  // The same seeded battle scores the same each time: the first run's best stands and is not saved again.
  EXPECT_EQ(LastSaved(runs[0], "BestScore"), std::to_string(runs[0].summary["score"].get<int>()));
  EXPECT_EQ(LastSaved(runs[1], "BestScore"), "");
  EXPECT_EQ(LastSaved(last, "BestScore"), "");

  // Experience carries over within the level table (100 to leave level 1, 115 to leave level 2).
  int level = 1, left = exp;
  for (int needed : {100, 115, 132})
    if (left >= needed) left -= needed, ++level;
  ASSERT_GT(level, 1) << "three battles pay for a level";
  EXPECT_EQ(last.summary["player"]["level"], level);
  EXPECT_EQ(last.summary["player"]["exp"], left);

  EXPECT_EQ(LastSaved(last, "Stats_PlayedGames"), "3");
  EXPECT_EQ(LastSaved(last, "Stats_Kills"), std::to_string(kills));
}

TEST_F(Progression, AGoldPotionPaysHalfAsMuchAgainInTheSameBattleAndIsDrunk) {
  const testsupport::SimOutput plain = Battle(folder.Path() / "plain");
  const testsupport::SimOutput potion =
      Battle(folder.Path() / "potion", {"--give", "GoldPotion=2", "--potion", "GoldPotion"});
  ASSERT_EQ(plain.exitCode, 0) << plain.err;
  ASSERT_EQ(potion.exitCode, 0) << potion.err;
  EXPECT_EQ(potion.summary["kills"], plain.summary["kills"]) << "the potion changes the pay, not the battle";
  EXPECT_EQ(potion.summary["game_time"], plain.summary["game_time"]);
  EXPECT_EQ(potion.summary["score"], plain.summary["score"]);
  EXPECT_EQ(potion.summary["exp_won"], plain.summary["exp_won"]);
  const double gold = plain.summary["gold_won"];
  ASSERT_GT(gold, 0);
  EXPECT_EQ(potion.summary["gold_won"].get<double>(), std::floor(1.5 * gold));
  EXPECT_EQ(potion.summary["player"]["gold"].get<double>(), std::floor(1.5 * gold));

  std::vector<std::string> counts;
  for (const Json& write : potion.Events("save"))
    if (write["key"] == "Item_GoldPotion") counts.push_back(write["value"]);
  EXPECT_EQ(counts, (std::vector<std::string>{"2", "1"})) << "given two, one drunk at the battle's start";
  EXPECT_EQ(LastSaved(potion, "ActivePotionKey_GOLD"), "GoldPotion");
}

TEST_F(Progression, GivenGoldIsTheBalanceTheBattleAddsTo) {
  const testsupport::SimOutput run = Battle(folder.Path() / "save", {"--gold", "2147483640"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_GT(run.summary["gold_won"].get<int>(), 7);
  EXPECT_EQ(run.summary["player"]["gold"], 2147483647) << "the balance stops at its top";
}

}  // namespace

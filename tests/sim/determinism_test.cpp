// A battle is reproducible from its seed and its input: two runs with both the same write the same
// trace line for line, and another seed plays out differently.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim_harness.h"

namespace {

std::vector<std::string> BattleTrace(const std::filesystem::path& input, const std::string& seed) {
  simtest::SimRequest request;
  request.args = {"--survival", "--unlock-all", "--seed", seed, "--max-seconds", "40", "--input", input.string()};
  const simtest::SimOutput run = simtest::RunSim(request);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  std::vector<std::string> lines;
  // Saved-state lines carry the install's own values (dates); everything else is the battle.
  for (const auto& line : run.trace)
    if (line["ev"] != "save") lines.push_back(line.dump());
  return lines;
}

TEST(Determinism, TheSameSeedAndInputGiveTheSameBattle) {
  simtest::TempFolder folder;
  const auto input = folder.Write("input.jsonl",
                                  "{\"t\": 0.5, \"spawn\": \"Footman\", \"count\": 10}\n"
                                  "{\"t\": 2.0, \"spawn\": \"Raider\", \"count\": 10}\n"
                                  "{\"t\": 4.0, \"gesture\": \"tap\", \"fingers\": 1, \"at\": [540, 900]}\n");
  const std::vector<std::string> first = BattleTrace(input, "11");
  const std::vector<std::string> second = BattleTrace(input, "11");
  ASSERT_GT(first.size(), 20u) << "the battle should have spawns and deaths to compare";
  EXPECT_EQ(first, second);
  EXPECT_NE(first, BattleTrace(input, "12"));
}

}  // namespace

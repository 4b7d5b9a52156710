// A battle is reproducible from its seed, its input and the clock it is given: two runs with all three
// the same write the same trace line for line, saved-state writes included, and another seed plays
// out differently.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/sim_process.h"

namespace {

testsupport::SimOutput Battle(const std::filesystem::path& input, const std::string& seed) {
  testsupport::SimRequest request;
  // A fixed clock: the saved state holds dates, and they belong to the comparison.
  request.args = {"--survival", "--unlock-all", "--seed", seed, "--max-seconds", "40", "--input", input.string(),
                  "--now", "2026-03-04T05:06:07Z"};
  testsupport::SimOutput run = testsupport::RunSim(request);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return run;
}

std::vector<std::string> Lines(const testsupport::SimOutput& run) {
  std::vector<std::string> lines;
  for (const auto& line : run.trace) lines.push_back(line.dump());
  return lines;
}

TEST(Determinism, TheSameSeedInputAndClockGiveTheSameBattle) {
  testsupport::TempFolder folder("determinism");
  const auto input = folder.Write("input.jsonl",
                                  "{\"t\": 0.5, \"spawn\": \"Footman\", \"count\": 10}\n"
                                  "{\"t\": 2.0, \"spawn\": \"Raider\", \"count\": 10}\n"
                                  "{\"t\": 4.0, \"gesture\": \"tap\", \"fingers\": 1, \"at\": [540, 900]}\n");
  const testsupport::SimOutput first = Battle(input, "11");
  // A comparison of two empty battles would prove nothing: this one must have fought.
  EXPECT_FALSE(first.Events("death").empty()) << "no invader fell";
  EXPECT_FALSE(first.Events("guard_death").empty()) << "no Guard fell";
  bool starLost = false;
  for (const auto& line : first.Events("stars")) starLost = starLost || line["stars"] < 3;
  EXPECT_TRUE(starLost) << "no rank fell";
  EXPECT_FALSE(first.Events("save").empty()) << "nothing was saved";

  EXPECT_EQ(Lines(first), Lines(Battle(input, "11")));
  EXPECT_NE(Lines(first), Lines(Battle(input, "12")));
}

}  // namespace

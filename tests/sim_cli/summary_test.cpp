// A run that completes: exit 0 and the one-line summary, counting the frames that the step and the run
// length ask for, on the game's own content and a fresh save folder.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "sim_process.h"

namespace {

struct RunCase {
  std::vector<std::string> args;
  int frames;
};

TEST(SimSummary, ACompletedRunExitsZeroAndCountsItsFrames) {
  for (const RunCase& c : {RunCase{{"--max-seconds", "1"}, 60}, RunCase{{"--max-seconds", "1", "--dt", "0.1"}, 10}}) {
    simcli::TempDir dir;
    std::vector<std::string> args{"--content", std::string(SKELVANE_SOURCE_DIR) + "/content", "--save-dir", dir.Path("save"), "--json"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const simcli::SimResult r = simcli::RunSim(args);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The summary is the last line of standard output.
    const std::string line = r.out.substr(r.out.rfind('\n', r.out.size() - 2) + 1);
    const nlohmann::json summary = nlohmann::json::parse(line, nullptr, false);
    ASSERT_TRUE(summary.is_object()) << r.out;
    EXPECT_EQ(summary["frames"], c.frames) << line;
    EXPECT_DOUBLE_EQ(summary["game_time"].get<double>(), 1.0) << line;
    EXPECT_EQ(summary["mode"], "menu") << line;
    EXPECT_TRUE(summary.contains("wall_ms")) << line;
  }
}

}  // namespace

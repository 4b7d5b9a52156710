// A run that completes: exit 0 and the one-line summary, counting the frames that the step and the run
// length ask for, on the game's own content and a fresh save folder.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/sim_process.h"

namespace {

struct RunCase {
  std::vector<std::string> args;
  int frames;
};

TEST(SimSummary, ACompletedRunExitsZeroAndCountsItsFrames) {
  for (const RunCase& c : {RunCase{{"--max-seconds", "1"}, 60}, RunCase{{"--max-seconds", "1", "--dt", "0.1"}, 10}}) {
    testsupport::TempFolder dir;
    std::vector<std::string> args{"--content", std::string(SKELVANE_SOURCE_DIR) + "/content", "--save-dir", dir.Path("save"), "--json"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const testsupport::SimOutput r = testsupport::RunSimWith(args);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_TRUE(r.summary.is_object()) << r.out;
    EXPECT_EQ(r.summary["frames"], c.frames) << r.out;
    EXPECT_DOUBLE_EQ(r.summary["game_time"].get<double>(), 1.0) << r.out;
    EXPECT_EQ(r.summary["mode"], "menu") << r.out;
    EXPECT_TRUE(r.summary.contains("wall_ms")) << r.out;
  }
}

}  // namespace

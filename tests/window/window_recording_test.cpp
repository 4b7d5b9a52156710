// A game recorded in the window (--record) replays in the simulator to the same trace, event for
// event: a scripted game with gestures, raw touches and spawns is played in a real window under Xvfb
// with its trace and recording on, then the recording alone is replayed headless.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/window/shot_support.h"

namespace {

using windowtest::CommandResult;
using windowtest::RunCommand;
using windowtest::RunUnderXvfb;

const std::string kGame = SKELVANE_WINDOW_GAME;
const std::string kSim = SKELVANE_SIM;
// The script for the windowed run, read from the source tree; the replay gets only the recording
// made from it.
const std::string kPlayed = std::string(SKELVANE_SOURCE_DIR) + "/tests/window/recorded_game/played.jsonl";

// A file that cannot be opened gives no lines and no error, so a caller comparing two files must
// also check that there is something in them.
std::vector<std::string> Lines(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Counts lines, not occurrences: a line holding the part twice adds one.
size_t CountContaining(const std::vector<std::string>& lines, const std::string& part) {
  size_t n = 0;
  for (const std::string& l : lines) n += l.find(part) != std::string::npos;
  return n;
}

class RecordedGame : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!windowtest::HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    dir_ = std::filesystem::path(SKELVANE_BINARY_DIR) / ("recorded_game_" + std::to_string(getpid()));
    // Process ids come round again, so a folder left by a run that never reached TearDown could
    // have this name; its old files must not mix with the new ones.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  // Runs after a skipped SetUp as well, when dir_ has not been set and there is nothing to remove.
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  std::filesystem::path dir_;
};

TEST_F(RecordedGame, ReplaysHeadlessToTheSameTraceEventForEvent) {
  constexpr int kFrames = 200;
  // Both runs take the same mode and unlock flags, since the trace depends on them, but each has
  // its own save folder so that neither starts from what the other saved.
  const CommandResult played =
      RunUnderXvfb(kGame + " --survival --unlock-all --input " + kPlayed + " --save-dir " + Path("window-save") + " --frames " +
                   std::to_string(kFrames) + " --record " + Path("recorded.jsonl") + " --trace " + Path("window.jsonl") + " --json");
  ASSERT_EQ(played.exitCode, 0) << played.output;
  // The output includes standard error, which is what lets this check see messages printed by a
  // library.
  EXPECT_EQ(played.output.find("ALSA lib"), std::string::npos) << "the sound library's own noise stays off the console";
  EXPECT_NE(played.output.find("{\"mode\":\"survival\""), std::string::npos) << "the --json summary:\n" << played.output;

  const std::vector<std::string> recording = Lines(Path("recorded.jsonl"));
  EXPECT_EQ(CountContaining(recording, "\"step\""), static_cast<size_t>(kFrames)) << "every frame's step";
  EXPECT_GT(CountContaining(recording, "\"touch\""), 10u) << "the gestures became the touches they were";
  // The recording must hold the touches alone: a gesture line left beside them would give the
  // replay the same input a second time.
  EXPECT_EQ(CountContaining(recording, "\"gesture\""), 0u);
  EXPECT_EQ(CountContaining(recording, "\"spawn\""), 2u) << "the script's spawns, each at its time";

  // No frame count is given here. The replay has to take its length from the recording's steps,
  // which the check for 200 frames below confirms.
  const CommandResult replayed = RunCommand(kSim + " --survival --unlock-all --input " + Path("recorded.jsonl") + " --save-dir " +
                                            Path("sim-save") + " --trace " + Path("replay.jsonl") + " --json");
  ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
  EXPECT_NE(replayed.output.find("\"frames\":" + std::to_string(kFrames)), std::string::npos) << replayed.output;

  const std::vector<std::string> window = Lines(Path("window.jsonl")), replay = Lines(Path("replay.jsonl"));
  // Without this, two empty traces would compare as equal.
  EXPECT_GE(CountContaining(window, "\"ev\":\"spawn\""), 6u) << "the battle the window played";
  // Equal sizes come first because the loop indexes replay by window's length. The loop stops at
  // the first line that differs, the place to start looking, as later differences may only follow
  // from it.
  ASSERT_EQ(window.size(), replay.size());
  for (size_t i = 0; i < window.size(); ++i) ASSERT_EQ(window[i], replay[i]) << "trace line " << i + 1;
}

TEST_F(RecordedGame, TheWindowRefusesToPlayARecordingAsItsScript) {
  // The stream is a temporary, closed at the end of this statement, so the line is on disk before
  // the game reads it. A single step line is enough to mark the file as a recording.
  std::ofstream(Path("recorded.jsonl")) << "{\"t\": 0, \"step\": 0.016}\n";
  const CommandResult run = RunUnderXvfb(kGame + " --input " + Path("recorded.jsonl") + " --save-dir " +
                                         Path("save") + " --frames 1");
  EXPECT_EQ(run.exitCode, 2) << run.output;
  EXPECT_NE(run.output.find("is a recorded game; replay it with"), std::string::npos) << run.output;
}

}  // namespace

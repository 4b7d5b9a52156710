// A game recorded in the window (--record) replays in the simulator to the same trace, event for
// event: a scripted game with gestures, raw touches and spawns is played in a real window under Xvfb
// with its trace and recording on, then the recording alone is replayed headless.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

const std::string kGame = SKELVANE_WINDOW_GAME;
const std::string kSim = SKELVANE_SIM;
const std::string kPlayed = std::string(SKELVANE_SOURCE_DIR) + "/tests/window/recorded_game/played.jsonl";

struct CommandResult {
  int exitCode = -1;
  std::string output;  // standard output and error together
};

CommandResult RunCommand(const std::string& command) {
  CommandResult result;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return result;
  std::array<char, 512> buffer;
  while (fgets(buffer.data(), buffer.size(), pipe)) result.output += buffer.data();
  const int status = pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// A fresh X server; only xvfb-run's race for a free display is retried.
CommandResult RunUnderXvfb(const std::string& command) {
  CommandResult result;
  for (int attempt = 0; attempt < 3; ++attempt) {
    result = RunCommand("xvfb-run -a -s '-screen 0 1280x1024x24' " + command);
    if (result.output.find("Xvfb failed to start") == std::string::npos) break;
  }
  return result;
}

std::vector<std::string> Lines(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

size_t CountContaining(const std::vector<std::string>& lines, const std::string& part) {
  size_t n = 0;
  for (const std::string& l : lines) n += l.find(part) != std::string::npos;
  return n;
}

class RecordedGame : public ::testing::Test {
 protected:
  void SetUp() override {
    if (RunCommand("command -v xvfb-run").exitCode != 0) GTEST_SKIP() << "xvfb-run is not installed";
    dir_ = std::filesystem::path(SKELVANE_BINARY_DIR) / ("recorded_game_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  std::filesystem::path dir_;
};

TEST_F(RecordedGame, ReplaysHeadlessToTheSameTraceEventForEvent) {
  constexpr int kFrames = 200;
  const CommandResult played =
      RunUnderXvfb(kGame + " --survival --unlock-all --input " + kPlayed + " --save-dir " + Path("window-save") + " --frames " +
                   std::to_string(kFrames) + " --record " + Path("recorded.jsonl") + " --trace " + Path("window.jsonl") + " --json");
  ASSERT_EQ(played.exitCode, 0) << played.output;
  EXPECT_EQ(played.output.find("ALSA lib"), std::string::npos) << "the sound library's own noise stays off the console";
  EXPECT_NE(played.output.find("{\"mode\":\"survival\""), std::string::npos) << "the --json summary:\n" << played.output;

  const std::vector<std::string> recording = Lines(Path("recorded.jsonl"));
  EXPECT_EQ(CountContaining(recording, "\"step\""), static_cast<size_t>(kFrames)) << "every frame's step";
  EXPECT_GT(CountContaining(recording, "\"touch\""), 10u) << "the gestures became the touches they were";
  EXPECT_EQ(CountContaining(recording, "\"gesture\""), 0u);
  EXPECT_EQ(CountContaining(recording, "\"spawn\""), 2u) << "the script's spawns, each at its time";

  const CommandResult replayed = RunCommand(kSim + " --survival --unlock-all --input " + Path("recorded.jsonl") + " --save-dir " +
                                            Path("sim-save") + " --trace " + Path("replay.jsonl") + " --json");
  ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
  EXPECT_NE(replayed.output.find("\"frames\":" + std::to_string(kFrames)), std::string::npos) << replayed.output;

  const std::vector<std::string> window = Lines(Path("window.jsonl")), replay = Lines(Path("replay.jsonl"));
  EXPECT_GE(CountContaining(window, "\"ev\":\"spawn\""), 6u) << "the battle the window played";
  ASSERT_EQ(window.size(), replay.size());
  for (size_t i = 0; i < window.size(); ++i) ASSERT_EQ(window[i], replay[i]) << "trace line " << i + 1;
}

TEST_F(RecordedGame, TheWindowRefusesToPlayARecordingAsItsScript) {
  std::ofstream(Path("recorded.jsonl")) << "{\"t\": 0, \"step\": 0.016}\n";
  const CommandResult run = RunUnderXvfb(kGame + " --input " + Path("recorded.jsonl") + " --save-dir " +
                                         Path("save") + " --frames 1");
  EXPECT_EQ(run.exitCode, 2) << run.output;
  EXPECT_NE(run.output.find("is a recorded game; replay it with"), std::string::npos) << run.output;
}

}  // namespace

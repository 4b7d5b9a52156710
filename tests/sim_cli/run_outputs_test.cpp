// What the simulator writes and where: output that cannot be written fails the run, a run keeps its
// saved state out of the player's folder, one game owns a save folder, --help says what it does, and
// a recorded game's own frame steps are played as recorded.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/sim_process.h"
#include "tests/support/temp_folder.h"

using testsupport::RunSimWith;
using TempDir = testsupport::TempFolder;

namespace {

// The program's path, pasted into the command lines given to RunShell. Tests that use RunSimWith
// pass the arguments alone.
const std::string kSim = testsupport::SimExecutable();



// The simulator through the shell, for what the process runner cannot set: where standard output
// goes, and the environment. Standard error is kept in `err`.
int RunShell(const std::string& command, const TempDir& dir, std::string& err) {
  // The redirection is added at the end of the command, so a caller may redirect standard output
  // itself and still have the messages kept apart in the folder.
  const int status = std::system((command + " 2>" + dir.Path("stderr").string()).c_str());
  err = testsupport::ReadFile(dir.Path("stderr").string());
  // std::system returns a wait status, not the exit code, so it has to be decoded. Exit codes run
  // from 0 to 255, so -1 can't match one that a test expects.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// ---- output that cannot be written ----------------------------------------------------------------

TEST(FailedOutput, ATraceOnAFullDeviceFailsTheRun) {
  TempDir dir;
  // /dev/full opens like any device and refuses each write, so this failure shows only once trace
  // data is really written, not when the path is opened.
  const testsupport::SimOutput r =
      RunSimWith({"--save-dir", dir.Path("save").string(), "--survival", "--unlock-all", "--max-seconds", "1", "--trace", "/dev/full"});
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_NE(r.err.find("--trace: cannot write \"/dev/full\": No space left on device"), std::string::npos) << r.err;
}

TEST(FailedOutput, StandardOutputOnAFullDeviceFailsTheRun) {
  TempDir dir;
  // "--trace -" is one string holding two arguments. That works because the shell splits it at the
  // space.
  for (const std::string flags : {"--json", "--trace -"}) {
    SCOPED_TRACE(flags);
    std::string err;
    // Only standard output goes to the full device. RunShell sends standard error to a file, so
    // the message can still be read.
    const int status =
        RunShell(kSim + " --save-dir " + dir.Path("save").string() + " --survival --unlock-all --max-seconds 1 " + flags + " >/dev/full", dir, err);
    EXPECT_EQ(status, 1) << err;
    EXPECT_NE(err.find("No space left on device"), std::string::npos) << err;
  }
}

TEST(FailedOutput, AUiDumpWritesThroughWhatIsNotARegularFileAndNeverReplacesIt) {
  TempDir dir;
  // The old text makes the later check meaningful: "elements" can be found in the target only if
  // the dump was written through the link.
  const std::filesystem::path target = dir.Write("target.json", "old");
  const std::filesystem::path link = dir.Path("dump.json");
  std::filesystem::create_symlink(target, link);
  testsupport::SimOutput r = RunSimWith({"--save-dir", dir.Path("save").string(), "--max-seconds", "0.1", "--ui-dump", link.string()});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  // symlink_status looks at the link itself, where status would follow it to the target. A dump
  // written beside the link and renamed over it would leave a regular file here and fail.
  EXPECT_TRUE(std::filesystem::is_symlink(std::filesystem::symlink_status(link))) << "the link is not replaced";
  EXPECT_NE(testsupport::ReadFile(target.string()).find("\"elements\""), std::string::npos) << "the dump went through it";

  // Removing the link leaves its target alone. The same name then points to a device whose writes
  // fail, which covers the error path.
  std::filesystem::remove(link);
  std::filesystem::create_symlink("/dev/full", link);
  r = RunSimWith({"--save-dir", dir.Path("save").string(), "--max-seconds", "0.1", "--ui-dump", link.string()});
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_NE(r.err.find("--ui-dump: cannot write"), std::string::npos) << r.err;
  EXPECT_TRUE(std::filesystem::is_symlink(std::filesystem::symlink_status(link)));
}

// ---- save folders -------------------------------------------------------------------------------------

TEST(SaveFolder, WithoutOneARunUsesAFreshTemporaryFolderAndRemovesIt) {
  TempDir dir;
  // Only the temporary folder is made beforehand. The home and data folders are left out on
  // purpose, so finding either one after the run means the run created it.
  std::filesystem::create_directories(dir.Path("tmp").string());
  std::string err;
  // Assignments in front of a command hold for that one process, so the test's own environment
  // stays as it was. The output file lies outside "tmp", where it can't spoil the check that the
  // folder is empty.
  const int status = RunShell("TMPDIR=" + dir.Path("tmp").string() + " HOME=" + dir.Path("home").string() + " XDG_DATA_HOME=" +
                                  dir.Path("data").string() + " " + kSim + " --survival --unlock-all --max-seconds 1 --json >" + dir.Path("out").string(),
                              dir, err);
  EXPECT_EQ(status, 0) << err;
  // Without proof that the run played, an empty temporary folder could just mean that it never got
  // as far as making one.
  EXPECT_NE(testsupport::ReadFile(dir.Path("out").string()).find("\"result\""), std::string::npos) << "the run played";
  EXPECT_TRUE(std::filesystem::is_empty(dir.Path("tmp").string())) << "its temporary save folder is gone";
  EXPECT_FALSE(std::filesystem::exists(dir.Path("data").string())) << "the player's save folder is not touched";
  EXPECT_FALSE(std::filesystem::exists(dir.Path("home").string())) << "nor the home folder";
}

TEST(SaveFolder, ASecondGameOnAFolderInUseSaysSoAndLeavesIt) {
  TempDir dir;
  std::filesystem::create_directories(dir.Path("save").string());
  // The first game, as the operating system sees it: a lock on the folder's lock file.
  const int held = ::open(dir.Path("save/skelvane.lock").string().c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(held, 0);
  // LOCK_NB makes a lock that can't be had fail the test at once instead of blocking it. The lock
  // lasts until the descriptor is closed below.
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);

  const testsupport::SimOutput r = RunSimWith({"--save-dir", dir.Path("save").string(), "--survival", "--unlock-all", "--max-seconds", "1", "--json"});
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_NE(r.err.find("the save folder \"" + dir.Path("save").string() + "\" is in use by another game"), std::string::npos)
      << r.err;
  EXPECT_EQ(r.out, "");
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path("save").string())) files.push_back(entry.path().filename());
  // The vector must equal a single name, so one extra file of any kind fails the test.
  EXPECT_EQ(files, std::vector<std::string>{"skelvane.lock"}) << "no store was opened beside the first game's";
  ::close(held);

  // The lock file is still on disk at this point. What counts is the lock held on it, not that the
  // file exists.
  EXPECT_EQ(RunSimWith({"--save-dir", dir.Path("save").string(), "--survival", "--unlock-all", "--max-seconds", "1"}).exitCode, 0)
      << "the folder is free once the first game is gone";
}

// ---- a fault of the program itself ---------------------------------------------------------------------

TEST(EscapedFault, EndsWithAMessageAndExitThreeNotAnAbort) {
  // A number beyond any double in a template: however the reader meets it, the run ends in order.
  TempDir dir;
  // The empty files are there for their folders, which give the run a content tree that is
  // complete but nearly bare.
  dir.Write("content/sounds/.keep", "");
  dir.Write("content/animation/.keep", "");
  dir.Write("content/texts/store_notices.json", R"({"DamagedToast": "reset", "UnavailableToast": "not saved", "SalvagedToast": "kept but {0}", "SaveFailedToast": "not saved: {0}"})");
  dir.Write("content/scenes/scenes.json", R"({"scenes": []})");
  // The largest double is about 1.8e308, so 1e999 is well-formed JSON with a value that can't be
  // held.
  dir.Write("content/templates/Orb.json", R"({"components": [{"type": "SphereCollider", "Radius": 1e999}]})");
  const testsupport::SimOutput r = RunSimWith({"--save-dir", dir.Path("save").string(), "--content", dir.Path("content").string()});
  EXPECT_EQ(r.exitCode, 3) << r.err;
  // rfind with position 0 tests for a prefix: the message must be the very first thing on standard
  // error.
  EXPECT_EQ(r.err.rfind("skelvane-sim: ", 0), 0u) << r.err;
}

// ---- --help ---------------------------------------------------------------------------------------------

TEST(Help, ListsEveryFlagAlignedWithItsDefaultAndWhatRunsWithoutAMode) {
  const testsupport::SimOutput r = RunSimWith({"--help"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("Without --mission or --survival the game starts in its menus"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("(default: a fresh temporary folder, removed at exit)"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("(default: 1/60)"), std::string::npos) << r.out;
  // Every description starts in the same column.
  std::istringstream lines(r.out);
  // npos means that no flag line has been met yet. The first one sets the column and the later
  // ones are compared with it.
  size_t column = std::string::npos;
  int flags = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("  --", 0) != 0) continue;
    ++flags;
    // The search starts after the indent, and a single space doesn't end the flag part. In "  --dt
    // S   text" the gap is found at 8 and the description at 11.
    const size_t gap = line.find("  ", 2);
    ASSERT_NE(gap, std::string::npos) << line;
    const size_t text = line.find_first_not_of(' ', gap);
    if (column == std::string::npos) column = text;
    EXPECT_EQ(text, column) << line;
  }
  // If the output's layout changed and no line matched, the loop would check nothing and pass.
  // This count prevents that.
  EXPECT_GT(flags, 10);
}

// ---- a recorded game's frames -----------------------------------------------------------------------

TEST(RecordedSteps, AreThePlayedFramesWhateverTheFixedStep) {
  TempDir dir;
  std::string script;
  double t = 0;
  const float steps[] = {0.016f, 0.020f, 0.017f, 0.3f, 0.016f};
  for (float s : steps) {
    // Each line carries the time at which its frame begins and the frame's length: t is 0, 0.016,
    // 0.036, 0.053 and 0.353.
    script += nlohmann::json{{"t", t}, {"step", s}}.dump() + "\n";
    t += s;
  }
  // The key comes at the end of the fifth step and brings no step of its own, so the count stays
  // at five frames.
  script += nlohmann::json{{"t", t}, {"key", "back"}}.dump() + "\n";
  const testsupport::SimOutput r = RunSimWith({"--save-dir", dir.Path("save").string(), "--survival", "--unlock-all", "--input",
                                      dir.Write("recorded.jsonl", script).string(), "--json"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const nlohmann::json summary = nlohmann::json::parse(r.out);
  // At a fixed 1/60 the same 0.369 seconds would take about 22 frames, so five shows that the
  // recorded steps were used.
  EXPECT_EQ(summary["frames"], 5);
  // The tolerance is far below the shortest step, 0.016, so a frame dropped or played twice would
  // still fail.
  EXPECT_NEAR(summary["game_time"].get<double>(), 0.369, 0.0011);
}

TEST(RecordedSteps, ABadStepOrKeyLineIsRefusedWithItsLine) {
  TempDir dir;
  // Each line is valid JSON with a wrong value or key, so it is the check of its meaning that has
  // to refuse it. The second string is the part of the message to look for.
  for (const auto& [line, message] : std::vector<std::pair<std::string, std::string>>{
           {R"({"t": 0, "step": 0})", "line 1: step: expected the frame's seconds, above 0 and at most 0.333333, got 0"},
           {R"({"t": 0, "step": 0.016, "focus": "away"})", "line 1: focus: expected \"lost\", \"gained\" or \"lost, gained\""},
           {R"({"t": 0, "key": "space"})", "line 1: key: expected \"back\" or \"any\", got \"space\""},
           {R"({"t": 0, "key": "back", "held": true})", "line 1: unknown key \"held\" in a key line"}}) {
    SCOPED_TRACE(line);
    const testsupport::SimOutput r = RunSimWith({"--save-dir", dir.Path("save").string(), "--input", dir.Write("bad.jsonl", line + "\n").string()});
    EXPECT_EQ(r.exitCode, 2) << r.err;
    EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
  }
}

}  // namespace

// One refusal, one status and one message from every executable: the same bad flags, input files and
// content given to the simulator and to the window (under Xvfb, since some are only known once the
// content is read, after the window has opened).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/sim_process.h"
#include "tests/window/shot_support.h"

namespace {

using testsupport::TempFolder;
using windowtest::CommandResult;

// The message after "<program>: " on the line that starts so; empty when there is none.
std::string RefusalLine(const std::string& output, const std::string& program) {
  const std::string lead = program + ": ";
  for (size_t at = 0; at < output.size();) {
    const size_t end = output.find('\n', at);
    const std::string line = output.substr(at, end == std::string::npos ? std::string::npos : end - at);
    if (line.rfind(lead, 0) == 0) return line.substr(lead.size());
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return "";
}

// Content that plays nothing but carries a template of a negative speed.
void WriteBadContent(const TempFolder& dir) {
  dir.Write("content/sounds/.keep", "");
  dir.Write("content/animation/.keep", "");
  dir.Write("content/texts/store_notices.json", R"({"DamagedToast": "reset", "UnavailableToast": "not saved"})");
  dir.Write("content/scenes/scenes.json", R"({"scenes": []})");
  dir.Write("content/templates/Brute.json", R"({"components": [{"type": "Move", "Speed": -1}]})");
}

struct RefusalCase {
  const char* name;
  // "{dir}" stands for a fresh folder of the case's own.
  std::vector<std::string> args;
  int status;
  std::string message;  // the start of the refusal's first line, after "<program>: "
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

std::string Expand(const std::string& arg, const TempFolder& dir) {
  const size_t at = arg.find("{dir}");
  return at == std::string::npos ? arg : arg.substr(0, at) + dir.Path().string() + arg.substr(at + 5);
}

// Both refuse `args` with `status` and the same message, which starts with `message`.
void ExpectTheSameRefusal(const TempFolder& dir, const std::vector<std::string>& args, int status,
                          const std::string& message) {
  std::vector<std::string> simArgs{"--save-dir", dir.Path("sim-save").string(), "--max-seconds", "1"};
  simArgs.insert(simArgs.end(), args.begin(), args.end());
  const testsupport::SimOutput sim = testsupport::RunSimWith(simArgs);
  EXPECT_EQ(sim.exitCode, status) << sim.err;
  EXPECT_EQ(sim.out, "") << "a refused run prints no summary";
  const std::string simSays = RefusalLine(sim.err, "skelvane-sim");
  EXPECT_EQ(simSays.rfind(message, 0), 0u) << sim.err;

  std::string command = std::string(SKELVANE_WINDOW_GAME) + " --save-dir " + dir.Path("window-save").string() +
                        " --frames 600";  // time for the scenes to load; a refusal ends it sooner
  for (const std::string& arg : args) command += " " + arg;  // none holds a space or a quote
  const CommandResult window = windowtest::RunUnderXvfb(command);
  EXPECT_EQ(window.exitCode, status) << window.output;
  EXPECT_EQ(RefusalLine(window.output, "skelvane"), simSays) << window.output;
}

class SameRefusalEverywhere : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(SameRefusalEverywhere, TheSimulatorAndTheWindowExitAlike) {
  if (!windowtest::HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  const RefusalCase& c = GetParam();
  TempFolder dir;
  WriteBadContent(dir);
  std::vector<std::string> args;
  for (const std::string& arg : c.args) args.push_back(Expand(arg, dir));
  ExpectTheSameRefusal(dir, args, c.status, Expand(c.message, dir));
}

// Found only once the scenes have loaded, in the window's loop as in the simulator's.
TEST(SameRefusalEverywhere, AMissingTextOfTheBattlesScreens) {
  if (!windowtest::HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  testsupport::ContentCopy content;
  content.Edit("texts/battle.json", [](testsupport::Json& texts) { texts.erase("LevelFormat"); });
  TempFolder dir;
  ExpectTheSameRefusal(dir, {"--content", content.Path().string(), "--mission", "1"}, 3,
                       "bad content: texts: LevelFormat: no text of this key");
}

INSTANTIATE_TEST_SUITE_P(
    Window, SameRefusalEverywhere,
    ::testing::Values(
        RefusalCase{"UnknownFlag", {"--frobnicate"}, 2, "unknown flag --frobnicate"},
        RefusalCase{"BadValue", {"--seed", "-3"}, 2, "--seed: expected a whole number of at least 0, got \"-3\""},
        RefusalCase{"TraceIntoAFolder", {"--trace", "{dir}"}, 2, "--trace: cannot write \"{dir}\""},
        // The spells and missions are known once the content is read.
        RefusalCase{"UnknownSpellRanked", {"--rank", "Frostbite=2"}, 2, "--rank: no spell \"Frostbite\""},
        RefusalCase{"UnknownSpellChosen", {"--active", "Frostbite"}, 2, "--active: no spell \"Frostbite\""},
        RefusalCase{"MissionBeyondTheLast", {"--mission", "99", "--unlock-all"}, 2, "--mission 99: there is no such mission"},
        RefusalCase{"LockedSurvival", {"--survival"}, 2, "--survival: survival opens once mission 5 is won"},
        RefusalCase{"InputFileMissing", {"--input", "{dir}/none.jsonl"}, 2, "--input: {dir}/none.jsonl: cannot be read"},
        RefusalCase{"BadContent", {"--content", "{dir}/content"}, 3,
                    "bad content: content/templates/Brute.json: Brute: Move.Speed: expected a number of at least 0"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

}  // namespace

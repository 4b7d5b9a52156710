// An input script played, not only read: a tester's ui taps and a recorded game's frame steps, keys
// and focus changes over the game's own content and scenes, a fresh game for each input, for at most
// a few seconds of game time. A refused tap is the right answer; a crash or a sanitizer report is not.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/common/game_host.h"
#include "app/common/game_input_script.h"
#include "app/common/run_options.h"
#include "app/common/temporary_save_folder.h"
#include "app/sim/sim_run.h"
#include "engine/input/input_script_parser.h"
#include "fuzz/fuzz_input.h"

namespace {

// The game time each input plays at most.
constexpr double kSeconds = 3;

app::RunOptions Options(const std::filesystem::path& saveDir) {
  char program[] = "fuzz";
  char maxSeconds[] = "--max-seconds";
  std::string seconds = std::to_string(kSeconds);
  char* argv[] = {program, maxSeconds, seconds.data()};
  app::RunOptions options;
  std::vector<std::pair<std::string, std::string>> extra;
  std::string error;
  if (!app::ParseRunOptions(3, argv, {}, options, extra, error)) {
    std::fprintf(stderr, "fuzz: %s\n", error.c_str());
    std::abort();
  }
  options.saveDir = saveDir.string();
  return options;
}

struct Scratch {
  app::TemporarySaveFolder folder;
  Scratch() {
    std::string error;
    if (!folder.Create(error)) {
      std::fprintf(stderr, "fuzz: %s\n", error.c_str());
      std::abort();
    }
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = (app::RegisterAllTypes(), true);
  (void)registered;
  static Scratch scratch;
  const std::filesystem::path script = scratch.folder.Path() / "script.jsonl";
  std::error_code ec;
  std::filesystem::remove_all(scratch.folder.Path() / "save", ec);
  std::ofstream(script, std::ios::binary | std::ios::trunc) << fuzz::Text(data, size);

  app::GameHost host(Options(scratch.folder.Path() / "save"));
  host.Prepare();
  app::GameInputScript input(host);
  try {
    input.Load(script);
  } catch (const engine::InputScriptError&) {
    return 0;
  }
  host.engine().SetInputSource(&input.source());
  host.Start();
  // A recording plays its own steps; cut to the same few seconds as a script by hand.
  std::vector<app::RecordedStep> steps = input.RecordedSteps();
  double total = 0;
  size_t keep = 0;
  while (keep < steps.size() && total < kSeconds) total += steps[keep++].seconds;
  steps.resize(keep);
  app::SimRun run(host, steps);
  run.Run();
  input.UnplayedTap(host.world().time().unscaledTime);
  host.engine().SetInputSource(nullptr);
  return 0;
}

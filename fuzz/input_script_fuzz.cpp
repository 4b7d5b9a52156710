// An input script (--input FILE) read as the game reads it: with the game's own line kinds (invader
// spawns, a recorded game's frame steps and keys) over the game's own content.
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
#include "engine/input/input_script_parser.h"
#include "fuzz/fuzz_input.h"

namespace {

// One game for the process, prepared once: reading a script needs its templates, not its scenes.
struct Game {
  app::TemporarySaveFolder save;
  std::unique_ptr<app::GameHost> host;
  std::filesystem::path script;

  Game() {
    char program[] = "fuzz";
    char* argv[] = {program};
    app::RunOptions options;
    std::vector<std::pair<std::string, std::string>> extra;
    std::string error;
    if (!app::ParseRunOptions(1, argv, {}, options, extra, error) || !save.Create(error)) {
      std::fprintf(stderr, "fuzz: %s\n", error.c_str());
      std::abort();
    }
    options.saveDir = (save.Path() / "save").string();
    script = save.Path() / "script.jsonl";
    host = std::make_unique<app::GameHost>(options);
    host->Prepare();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Game game;
  std::ofstream(game.script, std::ios::binary | std::ios::trunc) << fuzz::Text(data, size);
  try {
    app::GameInputScript script(*game.host);
    script.Load(game.script);
  } catch (const engine::InputScriptError&) {
  }
  return 0;
}

// A file of texts (content/texts/*.json) as a translator or a modder might hand it to the game,
// loaded into a table beside the game's own texts and looked up as the screens do.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/content_error.h"
#include "engine/core/context.h"
#include "engine/ui/text_table.h"
#include "fuzz/fuzz_input.h"

namespace {

namespace fs = std::filesystem;

struct Folder {
  fs::path root = fs::temp_directory_path() / ("skelvane-fuzz-texts-" + std::to_string(getpid()));
  ~Folder() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Folder folder;
  std::error_code ec;
  fs::remove_all(folder.root, ec);
  fs::create_directories(folder.root / "texts");
  std::ofstream(folder.root / "texts" / "menus.json") << R"({"PlayButton": "Play", "MissionTitle": "Mission {0}"})";
  std::ofstream(folder.root / "texts" / "fuzz.json", std::ios::binary) << fuzz::Text(data, size);
  // Each input in a game context of its own: nothing one leaves behind reaches the next.
  engine::Context context{engine::Context::Made::Current};
  try {
    engine::TextTable table;
    table.Load(folder.root);
    table.Get("PlayButton");
    table.Get("MissionTitle");
    table.Get(fuzz::Text(data, size < 16 ? size : 16));
  } catch (const engine::ContentError&) {
  }
  return 0;
}

// A content file as a modder might hand it to the game: a scene (it has "objects"), a data asset (it
// has "type") or else a template, loaded into a content folder of its own with every game type known.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/common/game_host.h"
#include "engine/core/context.h"
#include "engine/core/content_error.h"
#include "engine/core/content_library.h"
#include "engine/core/json_reader.h"
#include "fuzz/fuzz_input.h"

namespace {

namespace fs = std::filesystem;

// One folder for the process, emptied before each input and removed at exit.
struct Folder {
  fs::path root = fs::temp_directory_path() / ("skelvane-fuzz-content-" + std::to_string(getpid()));
  ~Folder() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
};

void Write(const fs::path& file, std::string_view text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = (app::RegisterAllTypes(), true);
  (void)registered;
  static Folder folder;
  // Each input in a game context of its own: nothing one leaves behind reaches the next.
  engine::Context context{engine::Context::Made::Current};
  const std::string_view text = fuzz::Text(data, size);
  std::error_code ec;
  fs::remove_all(folder.root, ec);
  fs::path file = folder.root / "templates" / "Fuzz.json";
  try {
    // Which kind of file it is decides where it goes; a document that is no JSON goes anywhere.
    const nlohmann::json document = engine::ParseJson(text, "fuzz.json");
    if (document.is_object() && document.contains("objects")) {
      file = folder.root / "scenes" / "Fuzz.json";
      Write(folder.root / "scenes" / "scenes.json", R"({"scenes": ["Fuzz"]})");
    } else if (document.is_object() && document.contains("type")) {
      file = folder.root / "assets" / "Fuzz" / "Fuzz.json";
    }
  } catch (const engine::ContentError&) {
  }
  Write(file, text);
  try {
    engine::ContentLibrary library;
    library.Load(folder.root);
    library.ValidateScenes();
  } catch (const engine::ContentError&) {
  }
  return 0;
}

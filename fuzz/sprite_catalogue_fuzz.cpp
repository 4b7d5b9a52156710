// A sprite list (content/sprites/sprites.json) as a modder might hand it to the game, beside a few
// vector files and a link out of the folder, loaded as the game loads it at start-up.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/content_error.h"
#include "engine/core/context.h"
#include "engine/ui/sprite_catalogue.h"
#include "fuzz/fuzz_input.h"

namespace {

namespace fs = std::filesystem;

struct Folder {
  fs::path root = fs::temp_directory_path() / ("skelvane-fuzz-sprites-" + std::to_string(getpid()));
  Folder() {
    std::error_code ec;
    fs::remove_all(root, ec);
    fs::create_directories(root / "sprites");
    fs::create_directories(root / "elsewhere");
    std::ofstream(root / "sprites" / "coin.svg") << "<svg/>";
    std::ofstream(root / "sprites" / "panel.svg") << "<svg/>";
    std::ofstream(root / "elsewhere" / "x.svg") << "<svg/>";
    fs::create_symlink(root / "elsewhere" / "x.svg", root / "sprites" / "out.svg", ec);
  }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Folder folder;
  std::ofstream(folder.root / "sprites" / "sprites.json", std::ios::binary | std::ios::trunc) << fuzz::Text(data, size);
  // Each input in a game context of its own: nothing one leaves behind reaches the next.
  engine::Context context{engine::Context::Made::Current};
  try {
    engine::SpriteCatalogue catalogue;
    catalogue.Load(folder.root);
    for (const engine::SpriteInfo& sprite : catalogue.Sprites()) catalogue.Find(sprite.name);
  } catch (const engine::ContentError&) {
  }
  return 0;
}

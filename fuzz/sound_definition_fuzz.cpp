// A sound file as a modder might drop it into the sound folder, loaded as the game loads that folder:
// whatever the library accepts renders within its budgets, with no sample that is not a number.
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/clip_library.h"
#include "engine/core/context.h"
#include "engine/core/content_error.h"
#include "fuzz/fuzz_input.h"

namespace {

namespace fs = std::filesystem;

// One folder for the process, holding the one sound file, removed at exit.
struct Folder {
  fs::path root = fs::temp_directory_path() / ("skelvane-fuzz-sounds-" + std::to_string(getpid()));
  Folder() { fs::create_directories(root); }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Folder folder;
  std::ofstream(folder.root / "fuzz.json", std::ios::binary | std::ios::trunc) << fuzz::Text(data, size);
  // Each input in a game context of its own: nothing one leaves behind reaches the next.
  engine::Context context{engine::Context::Made::Current};
  // A low rate keeps each run short; the code paths are the mixer rate's.
  engine::AudioClipLibrary library(2000);
  try {
    library.LoadFolder(folder.root);
  } catch (const engine::ContentError&) {
    return 0;
  }
  for (const std::string& name : library.Names())
    for (float s : library.Find(name)->Samples())
      if (!std::isfinite(s)) std::abort();
  return 0;
}

#include "engine/backends/web/lasting_storage.h"

#include <cstdint>
#include <filesystem>
#include <string>

extern "C" {
void skelvane_lasting_open(const char* folder, void (*ready)(void*, bool), void* context);
void skelvane_lasting_write_back();
}

namespace engine::lasting_storage {
namespace {

// Every file's name, size and time of last change. A store rewriting a page in place keeps its size
// but not its time, and the next frame's changes come at least a frame's milliseconds later.
std::string Signature(const std::string& folder) {
  std::string signature;
  std::error_code ec;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    signature += entry.path().string();
    signature += '\0';
    signature += std::to_string(entry.file_size(ec));
    signature += '\0';
    signature += std::to_string(static_cast<int64_t>(entry.last_write_time(ec).time_since_epoch().count()));
    signature += '\n';
  }
  return signature;
}

std::string written;  // the folder's signature at the last write-back asked for

}  // namespace

void Open(const std::string& folder, void (*ready)(void* context, bool ok), void* context) {
  skelvane_lasting_open(folder.c_str(), ready, context);
}

void WriteBackIfChanged(const std::string& folder) {
  std::string now = Signature(folder);
  if (now == written) return;
  written = std::move(now);
  skelvane_lasting_write_back();
}

}  // namespace engine::lasting_storage

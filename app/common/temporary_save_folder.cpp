/*
 * Makes a uniquely named folder with mkdtemp and deletes it in the destructor, where the
 * error-code overload keeps a failed removal from throwing.
 */
#include "app/common/temporary_save_folder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace app {

TemporarySaveFolder::~TemporarySaveFolder() {
  std::error_code ec;
  if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

bool TemporarySaveFolder::Create(std::string& error) {
  std::error_code ec;
  std::string pattern = (std::filesystem::temp_directory_path(ec) / "skelvane-save-XXXXXX").string();
  if (ec) pattern = "/tmp/skelvane-save-XXXXXX";
  if (!::mkdtemp(pattern.data())) {
    error = "cannot make a temporary save folder \"" + pattern + "\": " + std::strerror(errno);
    return false;
  }
  // mkdtemp has replaced the X's in place, so this is the real name. It is stored only on success,
  // which keeps the destructor from removing a folder that was not made here.
  path_ = pattern;
  return true;
}

}  // namespace app

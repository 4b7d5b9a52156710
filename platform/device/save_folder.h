#pragma once
// Where saved state lives when "--save-dir" is not given: $XDG_DATA_HOME/skelvane, else
// $HOME/.local/share/skelvane (the home folder from the password database when HOME is unset).
#include <filesystem>

namespace platform {

std::filesystem::path DefaultSaveFolder();

}  // namespace platform

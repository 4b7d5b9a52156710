#pragma once
// Makes the two preference stores: on disk in the save folder, or in memory for tests. A store whose
// file cannot be had runs in memory for the session (reported by the DamagedStoreHandler), so the
// game always gets a working store.
#include <filesystem>
#include <memory>

#include "platform/prefs/preference_store.h"

namespace platform {

class DamagedStoreHandler;

// The files inside the save folder.
inline constexpr const char* kPlainStoreFile = "prefs.sqlite";
inline constexpr const char* kObscuredStoreFile = "obscured_prefs.sqlite";
inline constexpr const char* kObscuredKeyFile = "obscured_prefs.key";

std::unique_ptr<PlainPreferenceStore> OpenPlainStore(const std::filesystem::path& saveFolder,
                                                     DamagedStoreHandler& damaged);
std::unique_ptr<ObscuredPreferenceStore> OpenObscuredStore(const std::filesystem::path& saveFolder,
                                                           DamagedStoreHandler& damaged);

std::unique_ptr<PlainPreferenceStore> MakeMemoryPlainStore();
std::unique_ptr<ObscuredPreferenceStore> MakeMemoryObscuredStore();

}  // namespace platform

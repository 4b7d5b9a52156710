/*
 * Builds each preference store by wrapping an entry table in the store type its callers use. The
 * plain store always goes to its SQLite table, while the obscured one needs libsodium running and
 * an install key first, and gets a table in memory when either is lacking.
 */
#include "platform/prefs/store_factory.h"

#include "platform/obscured/secure_random.h"
#include "platform/prefs/install_key.h"
#include "platform/prefs/memory_entry_table.h"
#include "platform/prefs/sqlite_obscured_table.h"
#include "platform/prefs/sqlite_plain_table.h"
#include "platform/sqlite/damaged_store_handler.h"

namespace platform {

std::unique_ptr<PlainPreferenceStore> OpenPlainStore(const std::filesystem::path& saveFolder,
                                                     DamagedStoreHandler& damaged) {
  return std::make_unique<PlainPreferenceStore>(SqlitePlainTable::Open(saveFolder / kPlainStoreFile, damaged));
}

std::unique_ptr<ObscuredPreferenceStore> OpenObscuredStore(const std::filesystem::path& saveFolder,
                                                           DamagedStoreHandler& damaged) {
  // Checked before the key is asked for, so when the library cannot start neither the key file nor
  // the store file is touched.
  if (!SodiumReady()) {
    damaged.ReportUnavailable(saveFolder / kObscuredStoreFile, "obscured preference store",
                              "the cryptography library cannot start");
    return MakeMemoryObscuredStore();
  }
  std::optional<InstallKey> key = LoadOrCreateInstallKey(saveFolder / kObscuredKeyFile, damaged);
  // The table takes the key when it opens, so without one it is not opened and this session's
  // values live in memory.
  if (!key) return MakeMemoryObscuredStore();
  return std::make_unique<ObscuredPreferenceStore>(
      SqliteObscuredTable::Open(saveFolder / kObscuredStoreFile, *key, damaged));
}

std::unique_ptr<PlainPreferenceStore> MakeMemoryPlainStore() {
  return std::make_unique<PlainPreferenceStore>(std::make_unique<MemoryEntryTable>());
}

std::unique_ptr<ObscuredPreferenceStore> MakeMemoryObscuredStore() {
  return std::make_unique<ObscuredPreferenceStore>(std::make_unique<MemoryEntryTable>());
}

}  // namespace platform

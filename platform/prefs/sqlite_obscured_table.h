#pragma once
// The obscured store's file: one row per key holding the keyed hash of the key name, the nonce of its
// last write, the sealed key name and the sealed value (see ObscuredCipher). Nothing in the file reads
// as a key or a value. When the file opens, every row is authenticated; a single row that fails, then
// or at any later read, means the whole store is taken as tampered with: it is moved aside and the
// game goes on with defaults, so a player never sees some values kept and others lost.
#include <memory>

#include "platform/prefs/obscured_cipher.h"
#include "platform/prefs/sqlite_entry_table.h"

namespace platform {

class SqliteObscuredTable final : public SqliteEntryTable {
 public:
  static std::unique_ptr<SqliteObscuredTable> Open(const std::filesystem::path& file, const InstallKey& key,
                                                   DamagedStoreHandler& damaged);

 protected:
  bool PrepareStatements(const SqliteDatabase& db) override;
  void ReleaseStatements() override;
  std::optional<PreferenceValue> FindStored(std::string_view key) override;
  int PutStored(std::string_view key, const PreferenceValue& value) override;
  bool ContainsStored(std::string_view key) override;

 private:
  SqliteObscuredTable(const std::filesystem::path& file, const InstallKey& key, DamagedStoreHandler& damaged);
  std::string CheckRows(SqliteDatabase& db) const;

  ObscuredCipher cipher_;
  std::unique_ptr<SqliteStatement> find_, put_;
};

}  // namespace platform

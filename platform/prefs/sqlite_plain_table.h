#pragma once
// The plain store's file: one row per key with its type and its value in the clear. Floats are kept
// as their 32-bit pattern, so every float (NaN and -0 included) reads back bit for bit.
#include <memory>

#include "platform/prefs/sqlite_entry_table.h"

namespace platform {

class SqlitePlainTable final : public SqliteEntryTable {
 public:
  static std::unique_ptr<SqlitePlainTable> Open(const std::filesystem::path& file, DamagedStoreHandler& damaged);

 protected:
  bool PrepareStatements(SqliteDatabase& db) override;
  void ReleaseStatements() override;
  std::optional<PreferenceValue> FindStored(std::string_view key) override;
  int PutStored(std::string_view key, const PreferenceValue& value) override;
  bool ContainsStored(std::string_view key) override;

 private:
  SqlitePlainTable(const std::filesystem::path& file, DamagedStoreHandler& damaged);

  std::unique_ptr<SqliteStatement> find_, put_, contains_;
};

}  // namespace platform

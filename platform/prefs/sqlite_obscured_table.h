#pragma once
// The obscured store's file: one row per key holding the keyed hash of the key name, the nonce of its
// last write, the sealed key name and the sealed value (see ObscuredCipher). Nothing in the file reads
// as a key or a value. Beside them one sealed row, the index, lists every entry's hash with the nonce
// of its last write, and is rewritten by every commit: so a row copied in from an older copy of the
// store (which authenticates on its own), a row deleted, or an index from another time, no longer
// matches. When the file opens every row is authenticated and matched against the index; a row that
// fails, then or at any later read, has the file moved aside as damaged, and every row that still
// holds is carried into a fresh one: a damaged entry costs that entry, and the player is told which.
// What this cannot see is a whole store copied back with its index: that is a consistent older
// store, and only something off the device could tell.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/prefs/obscured_cipher.h"
#include "platform/prefs/sqlite_entry_table.h"

namespace platform {

class SqliteObscuredTable final : public SqliteEntryTable {
 public:
  static std::unique_ptr<SqliteObscuredTable> Open(const std::filesystem::path& file, const InstallKey& key,
                                                   DamagedStoreHandler& damaged);

 protected:
  bool PrepareStatements(SqliteDatabase& db) override;
  void ReleaseStatements() override;
  std::optional<PreferenceValue> FindStored(std::string_view key) override;
  int PutStored(std::string_view key, const PreferenceValue& value) override;
  bool ContainsStored(std::string_view key) override;
  void ClearedStored() override { index_.clear(); }
  int BeforeCommit() override;
  void AfterCommit(bool committed) override;

 private:
  // Each entry's key hash and the nonce of its last write.
  using Index = std::map<ObscuredCipher::KeyHash, ObscuredCipher::Nonce>;

  SqliteObscuredTable(const std::filesystem::path& file, const InstallKey& key, DamagedStoreHandler& damaged);
  std::string CheckRows(SqliteDatabase& db);
  int SalvageRows(SqliteDatabase& from, SqliteDatabase& to, std::vector<std::string>& lost, size_t& kept) const;
  // The row's key name when the row authenticates, and in `name` whatever could be read of it.
  bool Authentic(const SqliteStatement& row, std::optional<std::string>& name) const;
  // The file's index; none when it has none or it does not authenticate.
  std::optional<Index> ReadIndex(SqliteDatabase& db) const;
  int WriteIndex(SqliteDatabase& db, const Index& index) const;
  static bool FileHasIndex(SqliteDatabase& db);

  ObscuredCipher cipher_;
  std::unique_ptr<SqliteStatement> find_, put_;
  SqliteDatabase* db_ = nullptr;
  Index index_;      // as the open transaction leaves it
  Index committed_;  // as the file holds it
};

}  // namespace platform

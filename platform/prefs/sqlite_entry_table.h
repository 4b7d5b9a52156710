#pragma once
// The part both SQLite tables share: the store file with its open-and-recover policy, and the memory
// table that takes over when the session cannot have a file at all (then the game plays on with
// defaults, and nothing it sets survives the session). A derived table prepares its statements against
// the open file and runs its own reads and writes.
#include <memory>
#include <string>

#include "platform/prefs/entry_table.h"
#include "platform/prefs/memory_entry_table.h"
#include "platform/sqlite/sqlite_store_file.h"

namespace platform {

class SqliteEntryTable : public EntryTable {
 public:
  std::optional<PreferenceValue> Find(std::string_view key) final;
  void Put(std::string_view key, const PreferenceValue& value) final;
  bool Contains(std::string_view key) final;
  void Clear() final;

 protected:
  SqliteEntryTable(std::filesystem::path path, std::string what, SqliteStoreSchema schema, SqliteRowCheck rowCheck,
                   DamagedStoreHandler& damaged);

  // Opens the file; call once, from the derived table's factory, when the object is complete.
  void Start();

  virtual bool PrepareStatements(const SqliteDatabase& db) = 0;
  virtual void ReleaseStatements() = 0;
  virtual std::optional<PreferenceValue> FindStored(std::string_view key) = 0;
  // SQLITE_DONE, or the failing code.
  virtual int PutStored(std::string_view key, const PreferenceValue& value) = 0;
  virtual bool ContainsStored(std::string_view key) = 0;

  // The file proved damaged while in use: it is replaced, and the reads after this give defaults.
  void Recover(std::string_view reason);
  // A read or write did not go through: damage is recovered from, anything else is logged.
  void HandleFailure(int code, std::string_view action, std::string_view key);

 private:
  void Attach();

  SqliteStoreFile file_;
  MemoryEntryTable memory_;
  std::unique_ptr<SqliteStatement> clear_;
  bool onDisk_ = false;  // false while the session runs on the memory table
};

}  // namespace platform

#pragma once
// The part both SQLite tables share: the store file with its open-and-recover policy, the unsaved
// writes (visible to reads at once, committed together at the next flush, kept for the next flush
// when a commit fails), and the session without a file at all (then every flush fails with the reason
// the file could not be had, and the game plays on with what it has set this session).
// A derived table prepares its statements against the open file and runs its own reads and writes.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/prefs/entry_table.h"
#include "platform/sqlite/sqlite_store_file.h"

namespace platform {

class SqliteEntryTable : public EntryTable {
 public:
  std::optional<PreferenceValue> Find(std::string_view key) final;
  void Put(std::string_view key, const PreferenceValue& value) final;
  bool Contains(std::string_view key) final;
  void Clear() final;
  std::string Flush() final;

 protected:
  SqliteEntryTable(std::filesystem::path path, std::string what, SqliteStoreSchema schema, SqliteRowCheck rowCheck,
                   SqliteSalvage salvage, DamagedStoreHandler& damaged);

  // Opens the file; call once, from the derived table's factory, when the object is complete.
  void Start();

  virtual bool PrepareStatements(SqliteDatabase& db) = 0;
  virtual void ReleaseStatements() = 0;
  virtual std::optional<PreferenceValue> FindStored(std::string_view key) = 0;
  // Inside the flush's transaction. SQLITE_DONE, or the failing code.
  virtual int PutStored(std::string_view key, const PreferenceValue& value) = 0;
  virtual bool ContainsStored(std::string_view key) = 0;
  // Inside the flush's transaction: after every entry was deleted, and after the last put.
  virtual void ClearedStored() {}
  virtual int BeforeCommit() { return SQLITE_DONE; }
  // Once the flush's transaction has ended, committed or rolled back.
  virtual void AfterCommit(bool /*committed*/) {}

  // The file proved damaged while in use: it is replaced by a fresh one holding what of it can still
  // be trusted, and the reads after this read that.
  void Recover(std::string_view reason);
  // A read did not go through: damage is recovered from, anything else is logged.
  void HandleFailure(int code, std::string_view action, std::string_view key);

 private:
  void Attach();
  // One commit of every unsaved write; SQLITE_DONE or the failing code, with `why` set.
  int Commit(std::string& why);
  const std::pair<std::string, PreferenceValue>* FindUnsaved(std::string_view key) const;

  SqliteStoreFile file_;
  std::vector<std::pair<std::string, PreferenceValue>> unsaved_;  // in write order
  bool clearUnsaved_ = false;  // a delete-all not yet committed: nothing on disk counts
  std::unique_ptr<SqliteStatement> clear_;
  bool onDisk_ = false;  // false while the session has no file
};

}  // namespace platform

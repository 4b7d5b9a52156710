#pragma once
// One SQLite file that holds saved state, opened so that every committed write survives a crash, a
// kill or a power loss: write-ahead log, synchronous FULL, each write its own transaction. A file is
// trusted only after SQLite's own check, the schema version and the owner's check of every row; one
// that fails is moved aside by the DamagedStoreHandler and replaced by a fresh one. A fresh file is
// built under a temporary name and renamed into place, so a crash while creating it never leaves a
// half-made store that the next start would take for a damaged one.
// Owns: the connection to its file and the file's life (creation, checks, replacement).
// May call: SQLite, the file system, the DamagedStoreHandler.
// Must not: read or write the owner's rows beyond the owner's check; the tables above do that.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/sqlite/sqlite_database.h"

namespace platform {

class DamagedStoreHandler;

struct SqliteStoreSchema {
  int version;            // the file's user_version; any other value is not ours
  std::string createSql;  // the tables of a fresh file
};

// What SQLite cannot check: that every row is one the owner wrote. Empty when sound, else why not.
using SqliteRowCheck = std::function<std::string(SqliteDatabase&)>;

class SqliteStoreFile {
 public:
  SqliteStoreFile(std::filesystem::path path, std::string what, SqliteStoreSchema schema, SqliteRowCheck rowCheck,
                  DamagedStoreHandler& damaged);

  // Opens the file, creating it on a fresh install and replacing it when damaged. False when even a
  // fresh file cannot be had (reported); Database() is then null.
  bool Open();
  // The open file proved damaged while in use: close it, move it aside and start a fresh one.
  bool Recover(std::string_view reason);

  SqliteDatabase* Database() const { return db_.get(); }
  const std::string& What() const { return what_; }

 private:
  enum class Trouble { None, Damaged, Unavailable };
  std::unique_ptr<SqliteDatabase> OpenChecked(Trouble& trouble, std::string& reason);
  bool CreateFresh(std::string& reason);
  bool ReplaceDamaged(std::string_view reason);

  std::filesystem::path path_;
  std::string what_;
  SqliteStoreSchema schema_;
  SqliteRowCheck rowCheck_;
  DamagedStoreHandler& damaged_;
  std::unique_ptr<SqliteDatabase> db_;
};

}  // namespace platform

#pragma once
// One SQLite file that holds saved state, opened so that every committed write survives a crash, a
// kill or a power loss: write-ahead log, synchronous FULL, each write its own transaction. A file is
// trusted only after a check of its write-ahead log (a damaged frame makes SQLite drop every commit
// after it without a word), SQLite's own check, the schema version and the owner's check of every
// row; one that fails is moved aside by the DamagedStoreHandler and replaced by a fresh one, into which
// the owner's salvage carries every row of the damaged file it can still trust. A fresh file is built
// under a temporary name and renamed into place, so a crash while creating it never leaves a
// half-made store that the next start would take for a damaged one.
// Owns: the connection to its file and the file's life (creation, checks, replacement).
// May call: SQLite, the file system, the DamagedStoreHandler.
// Must not: read or write the owner's rows beyond the owner's check; the tables above do that.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sqlite/sqlite_database.h"

namespace platform {

class DamagedStoreHandler;

struct SqliteStoreSchema {
  int version;            // the file's user_version; any other value is not ours
  std::string createSql;  // the tables of a fresh file
  // Brings a sound file of the version before up to this one, inside a transaction; SQLITE_OK or the
  // failing code. Without one, a file of the version before is not ours either.
  std::function<int(SqliteDatabase&)> upgrade = {};
};

// What SQLite cannot check: that every row is one the owner wrote. Empty when sound, else why not.
using SqliteRowCheck = std::function<std::string(SqliteDatabase&)>;

// Copies the rows of a damaged file (`from`, opened from its backup) that the owner can still trust
// into the fresh one (`to`, inside its creating transaction), names in `lost` every entry it could
// not keep and counts in `kept` those it kept. SQLITE_OK, or the code of a failed write into `to`;
// rows that cannot be read are lost, not a failure.
using SqliteSalvage =
    std::function<int(SqliteDatabase& from, SqliteDatabase& to, std::vector<std::string>& lost, size_t& kept)>;

class SqliteStoreFile {
 public:
  // Without a salvage a damaged file's rows are all lost.
  SqliteStoreFile(std::filesystem::path path, std::string what, SqliteStoreSchema schema, SqliteRowCheck rowCheck,
                  DamagedStoreHandler& damaged, SqliteSalvage salvage = {});

  // Opens the file, creating it on a fresh install and replacing it when damaged. False when even a
  // fresh file cannot be had (reported); Database() is then null.
  bool Open();
  // The open file proved damaged while in use: close it, move it aside and start a fresh one.
  bool Recover(std::string_view reason);

  SqliteDatabase* Database() const { return db_.get(); }
  const std::string& What() const { return what_; }
  const std::filesystem::path& Path() const { return path_; }
  DamagedStoreHandler& Handler() const { return damaged_; }
  // Why the session has no usable file (Database() null, or its owner could not use it).
  const std::string& UnavailableReason() const { return unavailable_; }
  void SetUnavailable(std::string reason) { unavailable_ = std::move(reason); }

 private:
  enum class Trouble { None, Damaged, Unavailable };
  std::unique_ptr<SqliteDatabase> OpenChecked(Trouble& trouble, std::string& reason);
  // A fresh file in place; with a backup, what the salvage keeps of it goes in first.
  bool CreateFresh(std::string& reason, const std::filesystem::path& salvageFrom = {},
                   std::vector<std::string>* lost = nullptr);
  bool Salvage(SqliteDatabase& fresh, const std::filesystem::path& backup, std::vector<std::string>& lost,
               std::string& reason);
  bool ReplaceDamaged(std::string_view reason, std::vector<std::string> lost = {});
  void Unavailable(std::string reason);

  std::filesystem::path path_;
  std::string what_;
  SqliteStoreSchema schema_;
  SqliteRowCheck rowCheck_;
  DamagedStoreHandler& damaged_;
  SqliteSalvage salvage_;
  std::unique_ptr<SqliteDatabase> db_;
  std::string unavailable_;
  bool salvagedAny_ = false;  // the last salvage kept at least one entry
};

}  // namespace platform

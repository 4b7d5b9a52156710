#include "platform/sqlite/sqlite_store_file.h"

#include <fmt/format.h>

#include <system_error>

#include "platform/files/durable_file.h"
#include "platform/sqlite/damaged_store_handler.h"
#include "platform/sqlite/write_ahead_log_check.h"

namespace platform {
namespace {

// Another process holding the file (a second copy of the game) gets this long before we give up.
constexpr int kBusyTimeoutMs = 500;

std::filesystem::path WithSuffix(const std::filesystem::path& path, const char* suffix) {
  std::filesystem::path out = path;
  out += suffix;
  return out;
}

void RemoveWithCompanions(const std::filesystem::path& path) {
  std::error_code ec;
  for (const char* suffix : {"", "-journal", "-wal", "-shm"}) std::filesystem::remove(WithSuffix(path, suffix), ec);
}

// The companions SQLite gives a file it opens ("-wal", "-shm") that the file did not have before: a
// file only looked at goes back as it was found, without them.
class CompanionsAdded {
 public:
  explicit CompanionsAdded(const std::filesystem::path& file) {
    std::error_code ec;
    for (const char* companion : {"-wal", "-shm"})
      if (!std::filesystem::exists(WithSuffix(file, companion), ec)) added_.push_back(WithSuffix(file, companion));
  }
  // Call once nothing has the file open any more.
  void Remove() const {
    std::error_code ec;
    for (const auto& file : added_) std::filesystem::remove(file, ec);
  }
  ~CompanionsAdded() { Remove(); }
  void Keep() { added_.clear(); }

 private:
  std::vector<std::filesystem::path> added_;
};

// While a file is under suspicion nothing may write to it, not even the checkpoint SQLite makes when
// the last connection closes: a damaged file goes to its backup exactly as it was found.
void KeepAsFound(SqliteDatabase& db, bool keep) {
  sqlite3_db_config(db.Handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, keep ? 1 : 0, nullptr);
}

}  // namespace

SqliteStoreFile::SqliteStoreFile(std::filesystem::path path, std::string what, SqliteStoreSchema schema,
                                 SqliteRowCheck rowCheck, DamagedStoreHandler& damaged, SqliteSalvage salvage)
    : path_(std::move(path)), what_(std::move(what)), schema_(std::move(schema)), rowCheck_(std::move(rowCheck)),
      damaged_(damaged), salvage_(std::move(salvage)) {}

void SqliteStoreFile::Unavailable(std::string reason) {
  damaged_.ReportUnavailable(path_, what_, reason);
  unavailable_ = std::move(reason);
}

bool SqliteStoreFile::Open() {
  db_.reset();
  std::string reason;
  std::error_code ec;
  // A link to a file that is gone is not a fresh install: a new file would cut the player's link to
  // wherever the saved state really lives, and the state would quietly start over.
  if (std::filesystem::is_symlink(std::filesystem::symlink_status(path_, ec)) && !std::filesystem::exists(path_, ec)) {
    Unavailable(fmt::format("it is a link to {}, which does not exist", std::filesystem::read_symlink(path_, ec).string()));
    return false;
  }
  if (!std::filesystem::exists(path_, ec) && !CreateFresh(reason)) {
    Unavailable(reason);
    return false;
  }
  // Read before SQLite opens the file: its recovery would take the log as it finds it.
  if (std::string lost = FindLostCommits(WithSuffix(path_, "-wal")); !lost.empty())
    return ReplaceDamaged(lost, {"the changes saved after the damaged part of its log"});
  Trouble trouble = Trouble::None;
  db_ = OpenChecked(trouble, reason);
  if (db_) return true;
  if (trouble == Trouble::Damaged) return ReplaceDamaged(reason);
  Unavailable(reason);
  return false;
}

bool SqliteStoreFile::Recover(std::string_view reason) {
  db_.reset();
  return ReplaceDamaged(reason);
}

bool SqliteStoreFile::ReplaceDamaged(std::string_view reason, std::vector<std::string> lost) {
  db_.reset();
  const std::filesystem::path backup = damaged_.MoveAside(path_, what_, reason, /*tellPlayer=*/!salvage_);
  if (backup.empty()) {
    Unavailable("the damaged file is in the way");
    return false;
  }
  std::string why;
  Trouble trouble = Trouble::None;
  salvagedAny_ = false;
  if (CreateFresh(why, backup, &lost)) db_ = OpenChecked(trouble, why);
  if (salvage_) damaged_.ReportSalvaged(what_, backup, lost, salvagedAny_);
  if (db_) return true;
  Unavailable(why);
  return false;
}

std::unique_ptr<SqliteDatabase> SqliteStoreFile::OpenChecked(Trouble& trouble, std::string& reason) {
  int code = SQLITE_OK;
  CompanionsAdded companions(path_);
  std::unique_ptr<SqliteDatabase> db;
  auto fail = [&](int failing, std::string why) -> std::unique_ptr<SqliteDatabase> {
    trouble = IsDamageCode(failing) ? Trouble::Damaged : Trouble::Unavailable;
    reason = std::move(why);
    db.reset();
    companions.Remove();
    return nullptr;
  };
  db = SqliteDatabase::Open(path_, /*create=*/false, code, reason);
  if (!db) return fail(code, reason);
  sqlite3_busy_timeout(db->Handle(), kBusyTimeoutMs);
  KeepAsFound(*db, true);

  // Only reads until the file is trusted, so a damaged file goes to its backup exactly as it was found.
  std::string value, error;
  if ((code = db->QueryText("PRAGMA user_version", value, error)) != SQLITE_OK) return fail(code, error);
  const bool older = schema_.upgrade && value == std::to_string(schema_.version - 1);
  if (value != std::to_string(schema_.version) && !older)
    return fail(SQLITE_CORRUPT, fmt::format("schema version {}, expected {}", value, schema_.version));

  if ((code = db->QueryText("PRAGMA quick_check", value, error)) != SQLITE_OK) return fail(code, error);
  if (value != "ok") return fail(SQLITE_CORRUPT, fmt::format("integrity check: {}", value));

  std::string rowProblem = rowCheck_(*db);
  if (!rowProblem.empty()) return fail(SQLITE_CORRUPT, rowProblem);

  if ((code = db->QueryText("PRAGMA journal_mode=WAL", value, error)) != SQLITE_OK) return fail(code, error);
  if (value != "wal") return fail(SQLITE_CANTOPEN, fmt::format("the write-ahead log is refused (mode \"{}\")", value));
  if ((code = db->Exec("PRAGMA synchronous=FULL", error)) != SQLITE_OK) return fail(code, error);
  if (older) {
    const std::string setVersion = fmt::format("PRAGMA user_version={}; COMMIT", schema_.version);
    if ((code = db->Exec("BEGIN IMMEDIATE", error)) != SQLITE_OK) return fail(code, error);
    if ((code = schema_.upgrade(*db)) != SQLITE_OK || (code = db->Exec(setVersion.c_str(), error)) != SQLITE_OK) {
      db->Exec("ROLLBACK", error);
      return fail(code, fmt::format("it cannot be brought up to version {}: {}", schema_.version, db->LastError()));
    }
  }
  KeepAsFound(*db, false);
  companions.Keep();
  trouble = Trouble::None;
  return db;
}

bool SqliteStoreFile::CreateFresh(std::string& reason, const std::filesystem::path& salvageFrom,
                                  std::vector<std::string>* lost) {
  std::error_code ec;
  std::filesystem::create_directories(path_.parent_path(), ec);
  // A log left without its file (the file deleted by hand) would be replayed into the new one.
  const std::filesystem::path temporary = TemporaryNameFor(path_);
  RemoveWithCompanions(temporary);
  for (const char* companion : {"-wal", "-shm"}) std::filesystem::remove(WithSuffix(path_, companion), ec);

  int code = SQLITE_OK;
  {
    auto db = SqliteDatabase::Open(temporary, /*create=*/true, code, reason);
    if (!db) return false;
    std::string sql = fmt::format("BEGIN; {} PRAGMA user_version={};", schema_.createSql, schema_.version);
    std::vector<std::string> none;
    bool made = db->Exec(sql.c_str(), reason) == SQLITE_OK && Salvage(*db, salvageFrom, lost ? *lost : none, reason) &&
                db->Exec("COMMIT", reason) == SQLITE_OK;
    if (!made) {
      db.reset();
      RemoveWithCompanions(temporary);
      return false;
    }
  }
  std::filesystem::rename(temporary, path_, ec);
  if (ec) {
    reason = fmt::format("cannot rename {} into place: {}", temporary.string(), ec.message());
    RemoveWithCompanions(temporary);
    return false;
  }
  return SyncFolder(path_.parent_path(), reason);
}

bool SqliteStoreFile::Salvage(SqliteDatabase& fresh, const std::filesystem::path& backup, std::vector<std::string>& lost,
                              std::string& reason) {
  if (!salvage_ || backup.empty()) return true;
  // Reading the backup gives it the companions SQLite reads a file with; those it did not have before
  // go again afterwards, so the backup stays as it was found.
  const CompanionsAdded added(backup);
  int code = SQLITE_OK;
  std::string ignored;
  auto damaged = SqliteDatabase::Open(backup, /*create=*/false, code, ignored);
  if (!damaged) {
    lost.push_back("every entry (the file cannot be read at all)");
    return true;
  }
  KeepAsFound(*damaged, true);
  std::string version, error;
  damaged->QueryText("PRAGMA user_version", version, error);
  // Rows of another version may mean something else: none of them is carried over.
  const bool readable = version == std::to_string(schema_.version) ||
                        (schema_.upgrade && version == std::to_string(schema_.version - 1));
  if (!readable) {
    lost.push_back("every entry (the file is of another version)");
    return true;
  }
  size_t kept = 0;
  if ((code = salvage_(*damaged, fresh, lost, kept)) != SQLITE_OK) {
    reason = fmt::format("the entries kept from the damaged file cannot be written: {}", sqlite3_errstr(code));
    return false;
  }
  if (kept == 0 && lost.empty()) lost.push_back("every entry");
  salvagedAny_ = kept > 0;
  return true;
}

}  // namespace platform

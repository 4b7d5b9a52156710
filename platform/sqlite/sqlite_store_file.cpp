#include "platform/sqlite/sqlite_store_file.h"

#include <fmt/format.h>

#include <system_error>

#include "platform/files/durable_file.h"
#include "platform/sqlite/damaged_store_handler.h"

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

}  // namespace

SqliteStoreFile::SqliteStoreFile(std::filesystem::path path, std::string what, SqliteStoreSchema schema,
                                 SqliteRowCheck rowCheck, DamagedStoreHandler& damaged)
    : path_(std::move(path)), what_(std::move(what)), schema_(std::move(schema)), rowCheck_(std::move(rowCheck)),
      damaged_(damaged) {}

bool SqliteStoreFile::Open() {
  db_.reset();
  std::string reason;
  std::error_code ec;
  // A link to a file that is gone is not a fresh install: a new file would cut the player's link to
  // wherever the saved state really lives, and the state would quietly start over.
  if (std::filesystem::is_symlink(std::filesystem::symlink_status(path_, ec)) && !std::filesystem::exists(path_, ec)) {
    damaged_.ReportUnavailable(path_, what_,
                               fmt::format("it is a link to {}, which does not exist",
                                           std::filesystem::read_symlink(path_, ec).string()));
    return false;
  }
  if (!std::filesystem::exists(path_, ec) && !CreateFresh(reason)) {
    damaged_.ReportUnavailable(path_, what_, reason);
    return false;
  }
  Trouble trouble = Trouble::None;
  db_ = OpenChecked(trouble, reason);
  if (db_) return true;
  if (trouble == Trouble::Damaged) return ReplaceDamaged(reason);
  damaged_.ReportUnavailable(path_, what_, reason);
  return false;
}

bool SqliteStoreFile::Recover(std::string_view reason) {
  db_.reset();
  return ReplaceDamaged(reason);
}

bool SqliteStoreFile::ReplaceDamaged(std::string_view reason) {
  if (damaged_.MoveAside(path_, what_, reason).empty()) {
    damaged_.ReportUnavailable(path_, what_, "the damaged file is in the way");
    return false;
  }
  std::string why;
  Trouble trouble = Trouble::None;
  if (CreateFresh(why)) db_ = OpenChecked(trouble, why);
  if (db_) return true;
  damaged_.ReportUnavailable(path_, what_, why);
  return false;
}

std::unique_ptr<SqliteDatabase> SqliteStoreFile::OpenChecked(Trouble& trouble, std::string& reason) {
  int code = SQLITE_OK;
  auto fail = [&](int failing, std::string why) -> std::unique_ptr<SqliteDatabase> {
    trouble = IsDamageCode(failing) ? Trouble::Damaged : Trouble::Unavailable;
    reason = std::move(why);
    return nullptr;
  };
  auto db = SqliteDatabase::Open(path_, /*create=*/false, code, reason);
  if (!db) return fail(code, reason);
  sqlite3_busy_timeout(db->Handle(), kBusyTimeoutMs);

  // Only reads until the file is trusted, so a damaged file goes to its backup exactly as it was found.
  std::string value, error;
  if ((code = db->QueryText("PRAGMA user_version", value, error)) != SQLITE_OK) return fail(code, error);
  if (value != std::to_string(schema_.version))
    return fail(SQLITE_CORRUPT, fmt::format("schema version {}, expected {}", value, schema_.version));

  if ((code = db->QueryText("PRAGMA quick_check", value, error)) != SQLITE_OK) return fail(code, error);
  if (value != "ok") return fail(SQLITE_CORRUPT, fmt::format("integrity check: {}", value));

  std::string rowProblem = rowCheck_(*db);
  if (!rowProblem.empty()) return fail(SQLITE_CORRUPT, rowProblem);

  if ((code = db->QueryText("PRAGMA journal_mode=WAL", value, error)) != SQLITE_OK) return fail(code, error);
  if (value != "wal") return fail(SQLITE_CANTOPEN, fmt::format("the write-ahead log is refused (mode \"{}\")", value));
  if ((code = db->Exec("PRAGMA synchronous=FULL", error)) != SQLITE_OK) return fail(code, error);
  trouble = Trouble::None;
  return db;
}

bool SqliteStoreFile::CreateFresh(std::string& reason) {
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
    std::string sql = fmt::format("BEGIN; {} PRAGMA user_version={}; COMMIT;", schema_.createSql, schema_.version);
    if (db->Exec(sql.c_str(), reason) != SQLITE_OK) {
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

}  // namespace platform

#pragma once
// Thin owners of a SQLite connection and its prepared statements, so that every store and table
// closes what it opens. Errors come back as SQLite result codes; the callers decide what they mean.
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace platform {

class SqliteDatabase {
 public:
  // Opens an existing file, or creates it when `create` is set. Null with `code` and `error` on failure.
  static std::unique_ptr<SqliteDatabase> Open(const std::filesystem::path& path, bool create, int& code,
                                              std::string& error);
  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  sqlite3* Handle() const { return db_; }
  // Runs statements that return no rows of interest. SQLITE_OK or the failing code, with `error` set.
  int Exec(const char* sql, std::string& error);
  // The first column of the first row of a one-value query (a pragma, a count), as text.
  int QueryText(const char* sql, std::string& out, std::string& error);
  std::string LastError() const;

 private:
  explicit SqliteDatabase(sqlite3* db) : db_(db) {}
  sqlite3* db_;
};

class SqliteStatement {
 public:
  // Check Ok() before use: a statement that failed to prepare does nothing and steps to its error.
  SqliteStatement(const SqliteDatabase& db, const char* sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  bool Ok() const { return statement_ != nullptr; }
  int PrepareCode() const { return prepareCode_; }

  // Parameters count from 1, columns from 0, as in SQLite.
  void BindText(int index, std::string_view text);
  void BindBlob(int index, std::span<const uint8_t> bytes);
  void BindInt64(int index, int64_t value);
  // SQLITE_ROW, SQLITE_DONE or an error code.
  int Step();
  // Ready for new bindings; call after the last Step of each use.
  void Reset();

  int64_t ColumnInt64(int column) const;
  std::string_view ColumnText(int column) const;
  std::span<const uint8_t> ColumnBlob(int column) const;

 private:
  sqlite3_stmt* statement_ = nullptr;
  int prepareCode_ = SQLITE_OK;
};

// Whether a SQLite result code says the file itself is not a sound database (as opposed to the disk
// being full, the folder unwritable or the file locked).
bool IsDamageCode(int code);

}  // namespace platform

/*
 * Passes calls to SQLite's C interface and turns its handles, messages and column pointers into
 * C++ values. A SqliteDatabase comes only from Open; statements are prepared on it and then cycle
 * through binding, Step, column reads and Reset. The destructors release the handles, and
 * sqlite3_close_v2 puts off the real close until the last statement is finalized, so the two may
 * be destroyed in either order.
 */
#include "platform/sqlite/sqlite_database.h"

namespace platform {

std::unique_ptr<SqliteDatabase> SqliteDatabase::Open(const std::filesystem::path& path, bool create, int& code,
                                                     std::string& error) {
  sqlite3* db = nullptr;
  // Without the create flag a missing file is an error. NOMUTEX drops SQLite's own locking of the
  // connection, so two threads must not use it at once.
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
  code = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
  if (code != SQLITE_OK) {
    // A failed open usually still yields a handle that holds the message, so the text is copied
    // before the handle is closed. Closing null does nothing.
    error = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    sqlite3_close_v2(db);
    return nullptr;
  }
  sqlite3_extended_result_codes(db, 0);
  return std::unique_ptr<SqliteDatabase>(new SqliteDatabase(db));
}

SqliteDatabase::~SqliteDatabase() { sqlite3_close_v2(db_); }

int SqliteDatabase::Exec(const char* sql, std::string& error) {
  char* message = nullptr;
  int code = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
  if (code != SQLITE_OK) error = message ? message : sqlite3_errstr(code);
  // The message was allocated by SQLite and must go back through sqlite3_free, after the copy
  // above; null is accepted.
  sqlite3_free(message);
  return code;
}

int SqliteDatabase::QueryText(const char* sql, std::string& out, std::string& error) {
  SqliteStatement statement(*this, sql);
  if (!statement.Ok()) {
    error = LastError();
    return statement.PrepareCode();
  }
  int code = statement.Step();
  if (code == SQLITE_ROW) {
    // Copied into a string because the view points into the statement, which is finalized on
    // return.
    out = std::string(statement.ColumnText(0));
    return SQLITE_OK;
  }
  // No row at all still counts as success, with empty text, so a caller cannot tell it from an
  // empty value.
  if (code == SQLITE_DONE) {
    out.clear();
    return SQLITE_OK;
  }
  error = LastError();
  return code;
}

std::string SqliteDatabase::LastError() const { return sqlite3_errmsg(db_); }

SqliteStatement::SqliteStatement(const SqliteDatabase& db, const char* sql) {
  prepareCode_ = sqlite3_prepare_v2(db.Handle(), sql, -1, &statement_, nullptr);
  if (prepareCode_ != SQLITE_OK) {
    sqlite3_finalize(statement_);
    statement_ = nullptr;
  }
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

void SqliteStatement::BindText(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite take its own copy, so the caller's buffer may go away before
  // Step.
  sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void SqliteStatement::BindBlob(int index, std::span<const uint8_t> bytes) {
  // A zero-length blob must still be a blob, not NULL: give SQLite a valid pointer.
  static const uint8_t kEmpty = 0;
  sqlite3_bind_blob(statement_, index, bytes.empty() ? &kEmpty : bytes.data(), static_cast<int>(bytes.size()),
                    SQLITE_TRANSIENT);
}

void SqliteStatement::BindInt64(int index, int64_t value) { sqlite3_bind_int64(statement_, index, value); }

int SqliteStatement::Step() { return statement_ ? sqlite3_step(statement_) : prepareCode_; }

void SqliteStatement::Reset() {
  if (!statement_) return;
  sqlite3_reset(statement_);
  // sqlite3_reset keeps the old bindings; clearing them makes a parameter left unbound next time
  // NULL instead of the previous value.
  sqlite3_clear_bindings(statement_);
}

int64_t SqliteStatement::ColumnInt64(int column) const { return sqlite3_column_int64(statement_, column); }

std::string_view SqliteStatement::ColumnText(int column) const {
  const unsigned char* text = sqlite3_column_text(statement_, column);
  // The size is asked for after the text, since fetching the text may convert the value and change
  // its length. The view lasts only until the next Step, Reset or conversion of that column.
  int size = sqlite3_column_bytes(statement_, column);
  return text ? std::string_view(reinterpret_cast<const char*>(text), static_cast<size_t>(size)) : std::string_view();
}

std::span<const uint8_t> SqliteStatement::ColumnBlob(int column) const {
  const void* blob = sqlite3_column_blob(statement_, column);
  int size = sqlite3_column_bytes(statement_, column);
  return blob ? std::span<const uint8_t>(static_cast<const uint8_t*>(blob), static_cast<size_t>(size))
              : std::span<const uint8_t>();
}

bool IsDamageCode(int code) {
  // The low byte is the primary code, so extended codes match too: SQLITE_CORRUPT_VTAB is 267, and
  // 267 & 0xff is 11, SQLITE_CORRUPT.
  int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

}  // namespace platform

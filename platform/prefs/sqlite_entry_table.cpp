/*
 * Sends each read and write either to the derived table's statements or to the memory table, as
 * onDisk_ says. Start opens the file and attaches to it; a damage code met later goes through
 * HandleFailure to Recover, which drops the statements, has the file replaced and attaches again.
 * If that yields no usable database, the memory table takes over.
 */
#include "platform/prefs/sqlite_entry_table.h"

#include "engine/core/log.h"

namespace platform {

SqliteEntryTable::SqliteEntryTable(std::filesystem::path path, std::string what, SqliteStoreSchema schema,
                                   SqliteRowCheck rowCheck, DamagedStoreHandler& damaged)
    : file_(std::move(path), std::move(what), std::move(schema), std::move(rowCheck), damaged) {}

void SqliteEntryTable::Start() {
  if (file_.Open()) Attach();
}

void SqliteEntryTable::Attach() {
  // Cleared first, so that each early return below leaves the table in memory mode.
  onDisk_ = false;
  SqliteDatabase* db = file_.Database();
  if (!db) return;
  clear_ = std::make_unique<SqliteStatement>(*db, "DELETE FROM entries");
  if (!clear_->Ok() || !PrepareStatements(*db)) {
    engine::LogError("The {} cannot prepare its statements: {}; this session's changes will not be kept.", file_.What(),
                     db->LastError());
    clear_.reset();
    ReleaseStatements();
    return;
  }
  onDisk_ = true;
}

void SqliteEntryTable::Recover(std::string_view reason) {
  // Statements go before their database is replaced, since SQLite does not close a connection that
  // still has unfinalized ones.
  ReleaseStatements();
  clear_.reset();
  onDisk_ = false;
  if (file_.Recover(reason)) Attach();
}

void SqliteEntryTable::HandleFailure(int code, std::string_view action, std::string_view key) {
  if (IsDamageCode(code)) {
    Recover(fmt::format("{} \"{}\" failed: {}", action, key, sqlite3_errstr(code)));
    return;
  }
  engine::LogError("The {}: {} \"{}\" failed: {}", file_.What(), action, key,
                   file_.Database() ? file_.Database()->LastError() : sqlite3_errstr(code));
}

std::optional<PreferenceValue> SqliteEntryTable::Find(std::string_view key) {
  return onDisk_ ? FindStored(key) : memory_.Find(key);
}

void SqliteEntryTable::Put(std::string_view key, const PreferenceValue& value) {
  if (!onDisk_) {
    memory_.Put(key, value);
    return;
  }
  int code = PutStored(key, value);
  if (code == SQLITE_DONE) return;
  HandleFailure(code, "saving", key);
  // Other failures have been logged and are not retried; this write is dropped.
  if (!IsDamageCode(code)) return;
  // The damaged file has just been replaced: the write belongs in the fresh one (or in memory).
  if (!onDisk_) {
    memory_.Put(key, value);
    return;
  }
  code = PutStored(key, value);
  // There is no third attempt, so a file that keeps failing cannot loop here.
  if (code != SQLITE_DONE) HandleFailure(code, "saving", key);
}

bool SqliteEntryTable::Contains(std::string_view key) { return onDisk_ ? ContainsStored(key) : memory_.Contains(key); }

void SqliteEntryTable::Clear() {
  if (!onDisk_) {
    memory_.Clear();
    return;
  }
  int code = clear_->Step();
  // Must precede HandleFailure, which can destroy clear_ through Recover.
  clear_->Reset();
  if (code != SQLITE_DONE) HandleFailure(code, "deleting every entry", "");
}

}  // namespace platform

#include "platform/prefs/sqlite_entry_table.h"

#include <algorithm>

#include "engine/core/log.h"
#include "platform/sqlite/damaged_store_handler.h"

namespace platform {

SqliteEntryTable::SqliteEntryTable(std::filesystem::path path, std::string what, SqliteStoreSchema schema,
                                   SqliteRowCheck rowCheck, SqliteSalvage salvage, DamagedStoreHandler& damaged)
    : file_(std::move(path), std::move(what), std::move(schema), std::move(rowCheck), damaged, std::move(salvage)) {}

void SqliteEntryTable::Start() {
  if (file_.Open()) Attach();
}

void SqliteEntryTable::Attach() {
  onDisk_ = false;
  SqliteDatabase* db = file_.Database();
  if (!db) return;
  clear_ = std::make_unique<SqliteStatement>(*db, "DELETE FROM entries");
  if (!clear_->Ok() || !PrepareStatements(*db)) {
    file_.SetUnavailable(fmt::format("its statements cannot be prepared: {}", db->LastError()));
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

const std::pair<std::string, PreferenceValue>* SqliteEntryTable::FindUnsaved(std::string_view key) const {
  auto found = std::find_if(unsaved_.begin(), unsaved_.end(), [key](const auto& e) { return e.first == key; });
  return found == unsaved_.end() ? nullptr : &*found;
}

std::optional<PreferenceValue> SqliteEntryTable::Find(std::string_view key) {
  if (const auto* unsaved = FindUnsaved(key)) return unsaved->second;
  if (clearUnsaved_ || !onDisk_) return std::nullopt;
  return FindStored(key);
}

void SqliteEntryTable::Put(std::string_view key, const PreferenceValue& value) {
  auto found = std::find_if(unsaved_.begin(), unsaved_.end(), [key](const auto& e) { return e.first == key; });
  if (found != unsaved_.end())
    found->second = value;
  else
    unsaved_.emplace_back(std::string(key), value);
}

bool SqliteEntryTable::Contains(std::string_view key) {
  if (FindUnsaved(key)) return true;
  if (clearUnsaved_ || !onDisk_) return false;
  return ContainsStored(key);
}

void SqliteEntryTable::Clear() {
  unsaved_.clear();
  clearUnsaved_ = true;
}

int SqliteEntryTable::Commit(std::string& why) {
  SqliteDatabase& db = *file_.Database();
  int code = db.Exec("BEGIN IMMEDIATE", why);
  if (code != SQLITE_OK) return code;
  auto fail = [&](int failing, std::string reason) {
    why = std::move(reason);
    std::string ignored;
    db.Exec("ROLLBACK", ignored);
    AfterCommit(false);
    return failing;
  };
  if (clearUnsaved_) {
    code = clear_->Step();
    clear_->Reset();
    if (code != SQLITE_DONE) return fail(code, fmt::format("deleting every entry failed: {}", db.LastError()));
    ClearedStored();
  }
  for (const auto& [key, value] : unsaved_) {
    code = PutStored(key, value);
    if (code != SQLITE_DONE) return fail(code, fmt::format("saving \"{}\" failed: {}", key, db.LastError()));
  }
  if ((code = BeforeCommit()) != SQLITE_DONE) return fail(code, fmt::format("saving failed: {}", db.LastError()));
  code = db.Exec("COMMIT", why);
  if (code != SQLITE_OK) return fail(code, why);
  AfterCommit(true);
  return SQLITE_DONE;
}

std::string SqliteEntryTable::Flush() {
  if (unsaved_.empty() && !clearUnsaved_) return {};
  std::string why;
  int code = SQLITE_CANTOPEN;
  if (onDisk_) {
    code = Commit(why);
    if (IsDamageCode(code)) {
      // The damaged file has just been replaced: the writes belong in the fresh one.
      Recover(why);
      if (onDisk_) code = Commit(why);
    }
  }
  if (code == SQLITE_DONE) {
    unsaved_.clear();
    clearUnsaved_ = false;
    file_.Handler().ReportSaved(file_.What());
    return {};
  }
  if (!onDisk_) why = file_.UnavailableReason();
  file_.Handler().ReportSaveFailed(file_.Path(), file_.What(), why);
  return why;
}

}  // namespace platform

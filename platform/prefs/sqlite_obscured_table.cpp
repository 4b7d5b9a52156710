/*
 * Stores each entry as a row found by the keyed hash of its name, so that SQLite handles only
 * blobs while the cipher does the sealing and opening. Open builds the object and then calls
 * Start, which opens the file and prepares the statements. CheckRows vets a whole file, and
 * FindStored authenticates again the value it reads. A failure there replaces the store and not
 * just the row.
 */
#include "platform/prefs/sqlite_obscured_table.h"

#include <algorithm>

#include <fmt/format.h>

namespace platform {
namespace {

constexpr const char* kCreate =
    "CREATE TABLE entries(key_hash BLOB PRIMARY KEY NOT NULL, nonce BLOB NOT NULL, name_box BLOB NOT NULL,"
    " value_box BLOB NOT NULL) WITHOUT ROWID;";

}  // namespace

std::unique_ptr<SqliteObscuredTable> SqliteObscuredTable::Open(const std::filesystem::path& file,
                                                               const InstallKey& key, DamagedStoreHandler& damaged) {
  std::unique_ptr<SqliteObscuredTable> table(new SqliteObscuredTable(file, key, damaged));
  // The virtual PrepareStatements and the row check both need the finished object, so Start cannot
  // be called from the base constructor.
  table->Start();
  return table;
}

// The row check captures `this` and uses cipher_, which is constructed after the base class. It
// may therefore run from Start onwards, but not while the base is being built.
SqliteObscuredTable::SqliteObscuredTable(const std::filesystem::path& file, const InstallKey& key,
                                         DamagedStoreHandler& damaged)
    : SqliteEntryTable(file, "obscured preference store", {kObscuredSchemaVersion, kCreate},
                       [this](SqliteDatabase& db) { return CheckRows(db); }, damaged),
      cipher_(key) {}

// Returns an empty text when every row passes, or else the reason for the first failure.
std::string SqliteObscuredTable::CheckRows(SqliteDatabase& db) const {
  SqliteStatement rows(db, "SELECT key_hash, nonce, name_box, value_box FROM entries");
  if (!rows.Ok()) return fmt::format("its entries cannot be read: {}", db.LastError());
  int code = SQLITE_ROW;
  size_t checked = 0;
  while ((code = rows.Step()) == SQLITE_ROW) {
    auto hash = rows.ColumnBlob(0);
    auto nonce = rows.ColumnBlob(1);
    auto name = cipher_.OpenName(rows.ColumnBlob(2), hash, nonce);
    bool sound = false;
    if (name) {
      // An opened name proves that the row's hash is the one it was sealed with. Recomputing
      // proves that it is also the hash FindStored will look up for this name.
      ObscuredCipher::KeyHash expected = cipher_.HashKey(*name);
      sound = std::equal(hash.begin(), hash.end(), expected.begin(), expected.end()) &&
              cipher_.OpenValue(*name, rows.ColumnBlob(3), nonce).has_value();
    }
    // Rows are counted from 1 in scan order: two sound rows and a bad one report entry 3.
    if (!sound) return fmt::format("entry {} failed authentication", checked + 1);
    ++checked;
  }
  if (code != SQLITE_DONE) return fmt::format("its entries cannot be read: {}", db.LastError());
  return {};
}

bool SqliteObscuredTable::PrepareStatements(const SqliteDatabase& db) {
  find_ = std::make_unique<SqliteStatement>(db, "SELECT nonce, value_box FROM entries WHERE key_hash = ?1");
  put_ = std::make_unique<SqliteStatement>(
      db, "INSERT OR REPLACE INTO entries(key_hash, nonce, name_box, value_box) VALUES(?1, ?2, ?3, ?4)");
  return find_->Ok() && put_->Ok();
}

void SqliteObscuredTable::ReleaseStatements() {
  find_.reset();
  put_.reset();
}

std::optional<PreferenceValue> SqliteObscuredTable::FindStored(std::string_view key) {
  ObscuredCipher::KeyHash hash = cipher_.HashKey(key);
  find_->BindBlob(1, hash);
  int code = find_->Step();
  std::optional<PreferenceValue> value;
  bool forged = false;
  // A missing row leaves `forged` false and is an ordinary miss. It is set only when a row exists
  // but its value does not open or decode.
  if (code == SQLITE_ROW) {
    value = cipher_.OpenValue(key, find_->ColumnBlob(1), find_->ColumnBlob(0));
    forged = !value.has_value();
  }
  // The value already owns its data, so the row's blobs can go. Resetting later would be wrong,
  // because HandleFailure and Recover can destroy find_.
  find_->Reset();
  if (code != SQLITE_ROW && code != SQLITE_DONE) HandleFailure(code, "reading", key);
  if (forged) Recover(fmt::format("the entry \"{}\" failed authentication", key));
  return value;
}

// Every write draws a new nonce, even for an unchanged value. The statement replaces the whole
// row, so the stored nonce matches both of its boxes.
int SqliteObscuredTable::PutStored(std::string_view key, const PreferenceValue& value) {
  ObscuredCipher::KeyHash hash = cipher_.HashKey(key);
  ObscuredCipher::Nonce nonce = ObscuredCipher::NewNonce();
  std::vector<uint8_t> nameBox = cipher_.SealName(key, hash, nonce);
  std::vector<uint8_t> valueBox = cipher_.SealValue(key, value, nonce);
  put_->BindBlob(1, hash);
  put_->BindBlob(2, nonce);
  put_->BindBlob(3, nameBox);
  put_->BindBlob(4, valueBox);
  int code = put_->Step();
  put_->Reset();
  return code;
}

// Opens the value instead of just looking for the row, so a presence check can also find a forged
// entry and set off recovery; the answer is then false.
bool SqliteObscuredTable::ContainsStored(std::string_view key) { return FindStored(key).has_value(); }

}  // namespace platform

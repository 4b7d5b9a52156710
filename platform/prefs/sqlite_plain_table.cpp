#include "platform/prefs/sqlite_plain_table.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/core/std_compat.h"

namespace platform {
namespace {

constexpr int kSchemaVersion = 1;

// The value column declares no type, so SQLite converts nothing on the way in: the text "12" stays
// text, and the typeof tests below can tell it from the integer 12.
constexpr const char* kCreate =
    "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL) WITHOUT ROWID;";

// Rows this store could have written: a text key, a known kind, and a value that fits its kind.
constexpr std::string_view kSoundRow =
    "(typeof(key) = 'text' AND ("
    " (kind = 1 AND typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647) OR"
    " (kind = 2 AND typeof(value) = 'integer' AND value BETWEEN 0 AND 4294967295) OR"
    " (kind = 3 AND typeof(value) = 'text')))";

std::string CheckRows(SqliteDatabase& db) {
  std::string count, error;
  const std::string query = fmt::format("SELECT count(*) FROM entries WHERE NOT {}", kSoundRow);
  if (db.QueryText(query.c_str(), count, error) != SQLITE_OK)
    return fmt::format("its entries cannot be read: {}", error);
  if (count != "0") return fmt::format("{} entries are not of a type this store writes", count);
  return {};
}

int SalvageRows(SqliteDatabase& from, SqliteDatabase& to, std::vector<std::string>& lost, size_t& kept) {
  const std::string query = fmt::format("SELECT key, kind, value, {} FROM entries", kSoundRow);
  SqliteStatement rows(from, query.c_str());
  SqliteStatement put(to, "INSERT OR REPLACE INTO entries(key, kind, value) VALUES(?1, ?2, ?3)");
  if (!put.Ok()) return put.PrepareCode();
  if (!rows.Ok()) {
    lost.push_back("every entry (they cannot be read)");
    return SQLITE_OK;
  }
  int code = SQLITE_ROW;
  while ((code = rows.Step()) == SQLITE_ROW) {
    const std::string key(rows.ColumnText(0));
    if (rows.ColumnInt64(3) != 1) {
      lost.push_back(key);
      continue;
    }
    put.BindText(1, key);
    put.BindInt64(2, rows.ColumnInt64(1));
    if (rows.ColumnInt64(1) == static_cast<int>(PreferenceKind::Text))
      put.BindText(3, rows.ColumnText(2));
    else
      put.BindInt64(3, rows.ColumnInt64(2));
    const int written = put.Step();
    put.Reset();
    if (written != SQLITE_DONE) return written;
    ++kept;
  }
  if (code != SQLITE_DONE) lost.push_back("the entries after a damaged part of the file");
  return SQLITE_OK;
}


}  // namespace

std::unique_ptr<SqlitePlainTable> SqlitePlainTable::Open(const std::filesystem::path& file,
                                                         DamagedStoreHandler& damaged) {
  std::unique_ptr<SqlitePlainTable> table(new SqlitePlainTable(file, damaged));
  table->Start();
  return table;
}

SqlitePlainTable::SqlitePlainTable(const std::filesystem::path& file, DamagedStoreHandler& damaged)
    : SqliteEntryTable(file, "plain preference store", {kSchemaVersion, kCreate}, CheckRows, SalvageRows, damaged) {}

bool SqlitePlainTable::PrepareStatements(SqliteDatabase& db) {
  find_ = std::make_unique<SqliteStatement>(db, "SELECT kind, value FROM entries WHERE key = ?1");
  put_ = std::make_unique<SqliteStatement>(db, "INSERT OR REPLACE INTO entries(key, kind, value) VALUES(?1, ?2, ?3)");
  contains_ = std::make_unique<SqliteStatement>(db, "SELECT 1 FROM entries WHERE key = ?1");
  return find_->Ok() && put_->Ok() && contains_->Ok();
}

void SqlitePlainTable::ReleaseStatements() {
  find_.reset();
  put_.reset();
  contains_.reset();
}

std::optional<PreferenceValue> SqlitePlainTable::FindStored(std::string_view key) {
  find_->BindText(1, key);
  int code = find_->Step();
  std::optional<PreferenceValue> value;
  bool unknownKind = false;
  if (code == SQLITE_ROW) {
    // For a text row this number means nothing; the Text case reads the column again.
    int64_t stored = find_->ColumnInt64(1);
    switch (find_->ColumnInt64(0)) {
      case static_cast<int>(PreferenceKind::Int): value = static_cast<int32_t>(stored); break;
      // The column holds the float's bits as an unsigned number, which restores it exactly: 1.0f
      // is stored as 1065353216 and -1.0f as 3212836864. The second is beyond int32_t, which is
      // why kBadRows allows this kind a wider range.
      case static_cast<int>(PreferenceKind::Float): value = std::bit_cast<float>(static_cast<uint32_t>(stored)); break;
      case static_cast<int>(PreferenceKind::Text): value = std::string(find_->ColumnText(1)); break;
      default: unknownKind = true;
    }
  }
  // The text has been copied into `value`, so the row can be released. This has to happen before
  // the two calls below, as either may destroy find_.
  find_->Reset();
  if (code != SQLITE_ROW && code != SQLITE_DONE) HandleFailure(code, "reading", key);
  if (unknownKind) Recover(fmt::format("the entry \"{}\" is of no type this store writes", key));
  return value;
}

// Takes ints, floats and texts, the types PlainPreferenceStore's setters pass. With any other kind
// std::get would throw std::bad_variant_access.
int SqlitePlainTable::PutStored(std::string_view key, const PreferenceValue& value) {
  put_->BindText(1, key);
  put_->BindInt64(2, static_cast<int64_t>(KindOf(value)));
  if (const auto* i = std::get_if<int32_t>(&value))
    put_->BindInt64(3, *i);
  else if (const auto* f = std::get_if<float>(&value))
    put_->BindInt64(3, std::bit_cast<uint32_t>(*f));
  else
    put_->BindText(3, std::get<std::string>(value));
  int code = put_->Step();
  put_->Reset();
  return code;
}

// Looks for the row alone and ignores its kind, so a key can be present while a getter of another
// type still returns its default. A failed read counts as absent.
bool SqlitePlainTable::ContainsStored(std::string_view key) {
  contains_->BindText(1, key);
  int code = contains_->Step();
  contains_->Reset();
  if (code != SQLITE_ROW && code != SQLITE_DONE) HandleFailure(code, "reading", key);
  return code == SQLITE_ROW;
}

}  // namespace platform

/*
 * Keeps each entry as a readable row of key, kind number and value, with ints and the bits of
 * floats as SQLite integers and texts as text. CheckRows tests a whole file with one query, on
 * which FindStored relies: it looks at the kind of a row but not at the type or range of its
 * value. Open constructs the table before calling Start, because Start reaches this class's
 * PrepareStatements through a virtual call.
 */
#include "platform/prefs/sqlite_plain_table.h"

#include <cstdint>

#include <fmt/format.h>

#include "engine/core/std_compat.h"

namespace platform {
namespace {

constexpr int kSchemaVersion = 1;

// The value column declares no type, so SQLite converts nothing on the way in: the text "12" stays
// text, and the typeof tests below can tell it from the integer 12.
constexpr const char* kCreate =
    "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL) WITHOUT ROWID;";

// Rows this store could not have written: a wrong key type, an unknown kind, or a value that does
// not fit its kind.
constexpr const char* kBadRows =
    "SELECT count(*) FROM entries WHERE NOT (typeof(key) = 'text' AND ("
    " (kind = 1 AND typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647) OR"
    " (kind = 2 AND typeof(value) = 'integer' AND value BETWEEN 0 AND 4294967295) OR"
    " (kind = 3 AND typeof(value) = 'text')))";

std::string CheckRows(SqliteDatabase& db) {
  std::string count, error;
  if (db.QueryText(kBadRows, count, error) != SQLITE_OK) return fmt::format("its entries cannot be read: {}", error);
  // The count arrives as text, hence the comparison with "0". One bad row is enough to reject the
  // file.
  if (count != "0") return fmt::format("{} entries are not of a type this store writes", count);
  return {};
}

}  // namespace

std::unique_ptr<SqlitePlainTable> SqlitePlainTable::Open(const std::filesystem::path& file,
                                                         DamagedStoreHandler& damaged) {
  std::unique_ptr<SqlitePlainTable> table(new SqlitePlainTable(file, damaged));
  table->Start();
  return table;
}

SqlitePlainTable::SqlitePlainTable(const std::filesystem::path& file, DamagedStoreHandler& damaged)
    : SqliteEntryTable(file, "plain preference store", {kSchemaVersion, kCreate}, CheckRows, damaged) {}

// If any statement fails, the base class calls ReleaseStatements, which also copes with a partly
// usable set.
bool SqlitePlainTable::PrepareStatements(const SqliteDatabase& db) {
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

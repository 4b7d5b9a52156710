#include "platform/prefs/sqlite_obscured_table.h"

#include <algorithm>
#include <span>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace platform {
namespace {

constexpr const char* kCreate =
    "CREATE TABLE entries(key_hash BLOB PRIMARY KEY NOT NULL, nonce BLOB NOT NULL, name_box BLOB NOT NULL,"
    " value_box BLOB NOT NULL) WITHOUT ROWID;";

// Version 1 had no index; its files are given one when they open.
constexpr int kFileVersion = 2;

// The index's row: no key name hashes to all zeros.
constexpr ObscuredCipher::KeyHash kIndexHash{};

bool IsIndexRow(std::span<const uint8_t> hash) {
  return std::equal(hash.begin(), hash.end(), kIndexHash.begin(), kIndexHash.end());
}

template <typename Array>
Array Copied(std::span<const uint8_t> bytes) {
  Array out{};
  if (bytes.size() == out.size()) std::copy(bytes.begin(), bytes.end(), out.begin());
  return out;
}

}  // namespace

std::unique_ptr<SqliteObscuredTable> SqliteObscuredTable::Open(const std::filesystem::path& file,
                                                               const InstallKey& key, DamagedStoreHandler& damaged) {
  std::unique_ptr<SqliteObscuredTable> table(new SqliteObscuredTable(file, key, damaged));
  // The virtual PrepareStatements and the row check both need the finished object, so Start cannot
  // be called from the base constructor.
  table->Start();
  return table;
}

SqliteObscuredTable::SqliteObscuredTable(const std::filesystem::path& file, const InstallKey& key,
                                         DamagedStoreHandler& damaged)
    : SqliteEntryTable(
          file, "obscured preference store",
          {kFileVersion, kCreate,
           [this](SqliteDatabase& db) { return WriteIndex(db, index_) == SQLITE_DONE ? SQLITE_OK : SQLITE_ERROR; }},
          [this](SqliteDatabase& db) { return CheckRows(db); },
          [this](SqliteDatabase& from, SqliteDatabase& to, std::vector<std::string>& lost, size_t& kept) {
            return SalvageRows(from, to, lost, kept);
          },
          damaged),
      cipher_(key) {}

bool SqliteObscuredTable::Authentic(const SqliteStatement& row, std::optional<std::string>& name) const {
  auto hash = row.ColumnBlob(0);
  auto nonce = row.ColumnBlob(1);
  name = cipher_.OpenName(row.ColumnBlob(2), hash, nonce);
  if (!name) return false;
  ObscuredCipher::KeyHash expected = cipher_.HashKey(*name);
  return std::equal(hash.begin(), hash.end(), expected.begin(), expected.end()) &&
         cipher_.OpenValue(*name, row.ColumnBlob(3), nonce).has_value();
}

bool SqliteObscuredTable::FileHasIndex(SqliteDatabase& db) {
  std::string version, error;
  db.QueryText("PRAGMA user_version", version, error);
  return version == std::to_string(kFileVersion);
}

std::optional<SqliteObscuredTable::Index> SqliteObscuredTable::ReadIndex(SqliteDatabase& db) const {
  SqliteStatement row(db, "SELECT nonce, name_box FROM entries WHERE key_hash = ?1");
  if (!row.Ok()) return std::nullopt;
  row.BindBlob(1, kIndexHash);
  if (row.Step() != SQLITE_ROW) return std::nullopt;
  std::optional<std::string> listed = cipher_.OpenName(row.ColumnBlob(1), kIndexHash, row.ColumnBlob(0));
  constexpr size_t kItem = sizeof(ObscuredCipher::KeyHash) + sizeof(ObscuredCipher::Nonce);
  if (!listed || listed->size() % kItem != 0) return std::nullopt;
  Index index;
  const auto* bytes = reinterpret_cast<const uint8_t*>(listed->data());
  for (size_t at = 0; at < listed->size(); at += kItem) {
    std::span<const uint8_t> item(bytes + at, kItem);
    index[Copied<ObscuredCipher::KeyHash>(item.first(32))] = Copied<ObscuredCipher::Nonce>(item.subspan(32));
  }
  return index;
}

int SqliteObscuredTable::WriteIndex(SqliteDatabase& db, const Index& index) const {
  std::string listed;
  for (const auto& [hash, nonce] : index) {
    listed.append(reinterpret_cast<const char*>(hash.data()), hash.size());
    listed.append(reinterpret_cast<const char*>(nonce.data()), nonce.size());
  }
  const ObscuredCipher::Nonce nonce = ObscuredCipher::NewNonce();
  SqliteStatement put(db, "INSERT OR REPLACE INTO entries(key_hash, nonce, name_box, value_box) VALUES(?1, ?2, ?3, ?4)");
  if (!put.Ok()) return put.PrepareCode();
  put.BindBlob(1, kIndexHash);
  put.BindBlob(2, nonce);
  put.BindBlob(3, cipher_.SealName(listed, kIndexHash, nonce));
  put.BindBlob(4, {});
  return put.Step();
}

std::string SqliteObscuredTable::CheckRows(SqliteDatabase& db) {
  const bool indexed = FileHasIndex(db);
  const std::optional<Index> listed = indexed ? ReadIndex(db) : std::nullopt;
  // A file without entries needs no index: only entries can be mixed in.
  const bool indexLost = indexed && !listed;
  SqliteStatement rows(db, "SELECT key_hash, nonce, name_box, value_box FROM entries");
  if (!rows.Ok()) return fmt::format("its entries cannot be read: {}", db.LastError());
  int code = SQLITE_ROW;
  size_t checked = 0;
  Index found;
  std::optional<std::string> name;
  while ((code = rows.Step()) == SQLITE_ROW) {
    if (IsIndexRow(rows.ColumnBlob(0))) continue;
    ++checked;
    if (indexLost) return "its index is missing or fails authentication";
    if (!Authentic(rows, name)) return fmt::format("entry {} failed authentication", checked);
    const auto hash = Copied<ObscuredCipher::KeyHash>(rows.ColumnBlob(0));
    const auto nonce = Copied<ObscuredCipher::Nonce>(rows.ColumnBlob(1));
    if (listed) {
      auto entry = listed->find(hash);
      if (entry == listed->end() || entry->second != nonce)
        return fmt::format("entry {} is not the one its index lists (a row from another copy of the store)", checked);
    }
    found[hash] = nonce;
  }
  if (code != SQLITE_DONE) return fmt::format("its entries cannot be read: {}", db.LastError());
  if (listed && listed->size() != found.size())
    return fmt::format("{} entries its index lists are missing", listed->size() - found.size());
  index_ = committed_ = found;
  return {};
}

int SqliteObscuredTable::SalvageRows(SqliteDatabase& from, SqliteDatabase& to, std::vector<std::string>& lost,
                                     size_t& kept) const {
  SqliteStatement rows(from, "SELECT key_hash, nonce, name_box, value_box FROM entries");
  SqliteStatement put(to, "INSERT OR REPLACE INTO entries(key_hash, nonce, name_box, value_box) VALUES(?1, ?2, ?3, ?4)");
  if (!put.Ok()) return put.PrepareCode();
  if (!rows.Ok()) {
    lost.push_back("every entry (they cannot be read)");
    return SQLITE_OK;
  }
  // Without a sound index a row from an older copy cannot be told apart: every authentic row is kept.
  const std::optional<Index> listed = FileHasIndex(from) ? ReadIndex(from) : std::nullopt;
  int code = SQLITE_ROW;
  size_t unnamed = 0;
  Index carried;
  std::set<ObscuredCipher::KeyHash> seen;
  std::optional<std::string> name;
  while ((code = rows.Step()) == SQLITE_ROW) {
    if (IsIndexRow(rows.ColumnBlob(0))) continue;
    seen.insert(Copied<ObscuredCipher::KeyHash>(rows.ColumnBlob(0)));
    if (!Authentic(rows, name)) {
      if (name)
        lost.push_back(*name);
      else
        ++unnamed;
      continue;
    }
    const auto hash = Copied<ObscuredCipher::KeyHash>(rows.ColumnBlob(0));
    const auto nonce = Copied<ObscuredCipher::Nonce>(rows.ColumnBlob(1));
    if (listed) {
      auto entry = listed->find(hash);
      if (entry == listed->end() || entry->second != nonce) {
        lost.push_back(*name + " (an older copy)");
        continue;
      }
    }
    for (int column = 0; column < 4; ++column) put.BindBlob(column + 1, rows.ColumnBlob(column));
    const int written = put.Step();
    put.Reset();
    if (written != SQLITE_DONE) return written;
    carried[hash] = nonce;
  }
  if (code != SQLITE_DONE) lost.push_back("the entries after a damaged part of the file");
  if (unnamed == 1) lost.push_back("an entry whose name cannot be read");
  if (unnamed > 1) lost.push_back(fmt::format("{} entries whose names cannot be read", unnamed));
  if (listed) {
    size_t gone = 0;
    for (const auto& [hash, nonce] : *listed) gone += seen.count(hash) == 0;
    if (gone == 1) lost.push_back("an entry whose row is gone");
    if (gone > 1) lost.push_back(fmt::format("{} entries whose rows are gone", gone));
  }
  kept = carried.size();
  const int indexed = WriteIndex(to, carried);
  return indexed == SQLITE_DONE ? SQLITE_OK : indexed;
}

bool SqliteObscuredTable::PrepareStatements(SqliteDatabase& db) {
  db_ = &db;
  find_ = std::make_unique<SqliteStatement>(db, "SELECT nonce, value_box FROM entries WHERE key_hash = ?1");
  put_ = std::make_unique<SqliteStatement>(
      db, "INSERT OR REPLACE INTO entries(key_hash, nonce, name_box, value_box) VALUES(?1, ?2, ?3, ?4)");
  return find_->Ok() && put_->Ok();
}

void SqliteObscuredTable::ReleaseStatements() {
  db_ = nullptr;
  find_.reset();
  put_.reset();
}

std::optional<PreferenceValue> SqliteObscuredTable::FindStored(std::string_view key) {
  ObscuredCipher::KeyHash hash = cipher_.HashKey(key);
  find_->BindBlob(1, hash);
  int code = find_->Step();
  std::optional<PreferenceValue> value;
  bool forged = false;
  if (code == SQLITE_ROW) {
    auto listed = index_.find(hash);
    const bool current = listed != index_.end() && Copied<ObscuredCipher::Nonce>(find_->ColumnBlob(0)) == listed->second;
    if (current) value = cipher_.OpenValue(key, find_->ColumnBlob(1), find_->ColumnBlob(0));
    forged = !value.has_value();
  }
  find_->Reset();
  if (code != SQLITE_ROW && code != SQLITE_DONE) HandleFailure(code, "reading", key);
  if (forged) Recover(fmt::format("the entry \"{}\" failed authentication", key));
  return value;
}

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
  if (code == SQLITE_DONE) index_[hash] = nonce;
  return code;
}

int SqliteObscuredTable::BeforeCommit() { return db_ ? WriteIndex(*db_, index_) : SQLITE_MISUSE; }

void SqliteObscuredTable::AfterCommit(bool committed) {
  if (committed)
    committed_ = index_;
  else
    index_ = committed_;
}

// Opens the value instead of just looking for the row, so a presence check can also find a forged
// entry and set off recovery; the answer is then false.
bool SqliteObscuredTable::ContainsStored(std::string_view key) { return FindStored(key).has_value(); }

}  // namespace platform

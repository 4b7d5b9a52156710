#pragma once
// Direct access to a store's file, behind the store's back, the way a player with a hex editor or a
// database browser would go at it.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace platform_test {

inline void ExecOn(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  // Without the create flag a missing file is an error, so a wrong path cannot quietly produce an
  // empty database.
  ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  char* error = nullptr;
  int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  EXPECT_EQ(code, SQLITE_OK) << (error ? error : "") << " in " << sql;
  sqlite3_free(error);
  sqlite3_close(db);
}

// Rewrites one blob column of every entry of the obscured table through `change` (row index, bytes).
inline void RewriteBlobs(const std::filesystem::path& file, const std::string& column,
                         const std::function<void(int, std::vector<uint8_t>&)>& change) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  std::vector<std::pair<std::vector<uint8_t>, std::vector<uint8_t>>> rows;  // key_hash, blob
  sqlite3_stmt* select = nullptr;
  // The store's own index row (all-zero hash) is not an entry: left alone.
  std::string sql = "SELECT key_hash, " + column + " FROM entries WHERE key_hash != zeroblob(32) ORDER BY key_hash";
  ASSERT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &select, nullptr), SQLITE_OK);
  while (sqlite3_step(select) == SQLITE_ROW) {
    auto blob = [&](int i) {
      auto* p = static_cast<const uint8_t*>(sqlite3_column_blob(select, i));
      return std::vector<uint8_t>(p, p + sqlite3_column_bytes(select, i));
    };
    rows.emplace_back(blob(0), blob(1));
  }
  sqlite3_finalize(select);
  sqlite3_stmt* update = nullptr;
  sql = "UPDATE entries SET " + column + " = ?1 WHERE key_hash = ?2";
  ASSERT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &update, nullptr), SQLITE_OK);
  for (size_t i = 0; i < rows.size(); ++i) {
    change(static_cast<int>(i), rows[i].second);
    sqlite3_bind_blob(update, 1, rows[i].second.data(), static_cast<int>(rows[i].second.size()), SQLITE_TRANSIENT);
    sqlite3_bind_blob(update, 2, rows[i].first.data(), static_cast<int>(rows[i].first.size()), SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(update), SQLITE_DONE);
    sqlite3_reset(update);
  }
  sqlite3_finalize(update);
  sqlite3_close(db);
}

// A file that cannot be opened gives an empty string, the same as an empty file.
inline std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  // Replaces the whole content, so shorter bytes leave no old tail. The stream closes on return,
  // before the caller can reopen the file.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace platform_test

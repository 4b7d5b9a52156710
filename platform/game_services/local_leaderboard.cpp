/*
 * Stores one row per reported score and answers queries from those rows. Add, Top and Names first
 * ask file_ for a database; when there is none they work on sessionOnly_ instead, and both paths
 * give the same order. Rows kept in sessionOnly_ are not copied into the file here.
 */
#include "platform/game_services/local_leaderboard.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/log.h"

namespace platform {
namespace {

constexpr int kSchemaVersion = 1;
constexpr const char* kCreate =
    "CREATE TABLE scores(leaderboard TEXT NOT NULL, score INTEGER NOT NULL, reported_at TEXT NOT NULL);";

// Gives an empty string when the rows are usable, else the reason they are not.
std::string CheckRows(SqliteDatabase& db) {
  std::string count, error;
  // An SQLite column type is only a preference, so an INTEGER column can still hold the text
  // 'abc'; typeof looks at what each row really stores.
  if (db.QueryText("SELECT count(*) FROM scores WHERE typeof(leaderboard) != 'text' OR typeof(score) != 'integer'"
                   " OR typeof(reported_at) != 'text'",
                   count, error) != SQLITE_OK)
    return fmt::format("its scores cannot be read: {}", error);
  if (count != "0") return fmt::format("{} scores are not of the kind this game writes", count);
  return {};
}

}  // namespace

LocalLeaderboard::LocalLeaderboard(const std::filesystem::path& file, DamagedStoreHandler& damaged)
    : file_(file, "local leaderboard", {kSchemaVersion, kCreate}, CheckRows, damaged) {
  file_.Open();
}

void LocalLeaderboard::Add(std::string_view leaderboard, int64_t score, UtcTime reportedAt) {
  std::string date = FormatUtcTime(reportedAt);
  if (SqliteDatabase* db = file_.Database()) {
    SqliteStatement insert(*db, "INSERT INTO scores(leaderboard, score, reported_at) VALUES(?1, ?2, ?3)");
    insert.BindText(1, leaderboard);
    insert.BindInt64(2, score);
    insert.BindText(3, date);
    int code = insert.Step();
    if (code == SQLITE_DONE) return;
    engine::LogError("The score {} for leaderboard {} cannot be saved: {}", score, leaderboard, db->LastError());
    return;
  }
  sessionOnly_.push_back({std::string(leaderboard), {score, std::move(date)}});
}

std::vector<LeaderboardEntry> LocalLeaderboard::Top(std::string_view leaderboard, size_t count) {
  std::vector<LeaderboardEntry> top;
  if (SqliteDatabase* db = file_.Database()) {
    // rowid grows with each insert, so it puts equal scores in report order: 50, 80, 50 comes out
    // as 80, the first 50, the second 50.
    SqliteStatement select(
        *db, "SELECT score, reported_at FROM scores WHERE leaderboard = ?1 ORDER BY score DESC, rowid ASC LIMIT ?2");
    select.BindText(1, leaderboard);
    select.BindInt64(2, static_cast<int64_t>(count));
    while (select.Step() == SQLITE_ROW) top.push_back({select.ColumnInt64(0), std::string(select.ColumnText(1))});
    return top;
  }
  for (const Row& row : sessionOnly_)
    if (row.leaderboard == leaderboard) top.push_back(row.entry);
  // sessionOnly_ is in report order and a stable sort keeps that among equal scores, matching the
  // rowid order of the query.
  std::stable_sort(top.begin(), top.end(), [](const auto& a, const auto& b) { return a.score > b.score; });
  if (top.size() > count) top.resize(count);
  return top;
}

std::vector<std::string> LocalLeaderboard::Names() {
  std::vector<std::string> names;
  if (SqliteDatabase* db = file_.Database()) {
    SqliteStatement select(*db, "SELECT DISTINCT leaderboard FROM scores ORDER BY leaderboard");
    while (select.Step() == SQLITE_ROW) names.emplace_back(select.ColumnText(0));
    return names;
  }
  for (const Row& row : sessionOnly_)
    if (std::find(names.begin(), names.end(), row.leaderboard) == names.end()) names.push_back(row.leaderboard);
  // Sorted by bytes, as SQLite does by default for text.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace platform

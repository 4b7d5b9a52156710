#pragma once
// The scores reported on this device, kept in a SQLite file of the save folder: one row per report
// with its leaderboard, its score and the UTC date it was reported. Same durability and damage policy
// as the preference stores; without a usable file the scores are kept for the session only.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/utc_time.h"
#include "platform/game_services/leaderboard_entry.h"
#include "platform/sqlite/sqlite_store_file.h"

namespace platform {

class LocalLeaderboard {
 public:
  LocalLeaderboard(const std::filesystem::path& file, DamagedStoreHandler& damaged);

  void Add(std::string_view leaderboard, int64_t score, UtcTime reportedAt);
  // Best first; among equal scores, the earliest report first.
  std::vector<LeaderboardEntry> Top(std::string_view leaderboard, size_t count);
  // Every leaderboard that has a score, in name order.
  std::vector<std::string> Names();

 private:
  struct Row {
    std::string leaderboard;
    LeaderboardEntry entry;
  };
  SqliteStoreFile file_;
  std::vector<Row> sessionOnly_;
};

}  // namespace platform

#pragma once
// One score on a leaderboard, as the game-services client hands it out.
#include <cstdint>
#include <string>

namespace platform {

struct LeaderboardEntry {
  int64_t score;
  std::string reportedAt;  // ISO-8601 UTC
};

}  // namespace platform

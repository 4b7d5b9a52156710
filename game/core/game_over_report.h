#pragma once
// The "gameOver" analytics event, sent once per battle: five entries, all texts.
//   "lvl"   the mission's index in decimal, or "Survival"
//   "score", "gold", "exp"   the battle's tally truncated toward zero, in decimal
//   "time"  the seconds played as "hh:mm:ss": hours without days, two digits each
#include <optional>
#include <string>

#include "platform/analytics/analytics_service.h"

namespace game {

inline constexpr const char* kGameOverEvent = "gameOver";

struct GameOverTally {
  std::optional<int> missionIndex;  // empty in survival
  double score = 0;
  double goldsWin = 0;
  double experienceWin = 0;
  double playedSeconds = 0;
};

platform::AnalyticsParams MakeGameOverParams(const GameOverTally& tally);

// A time span of `seconds` as "hh:mm:ss"; whole days are dropped (25 hours is "01:00:00"). Seconds
// are taken to the nearest millisecond first, then cut to whole seconds.
std::string FormatPlayedTime(double seconds);
// Truncated toward zero, in decimal ("99.9" -> "99", "-0.5" -> "0"); not-a-number reads as 0.
std::string TruncatedDecimal(double value);

}  // namespace game

#include "game/core/game_over_report.h"

#include <cmath>
#include <cstdint>
#include <fmt/format.h>

namespace game {
namespace {
// Beyond this a double no longer holds whole numbers exactly; no tally gets near it.
constexpr double kLargestWhole = 9.0e15;

int64_t Truncated(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<int64_t>(std::trunc(std::fmax(-kLargestWhole, std::fmin(kLargestWhole, value))));
}
}  // namespace

std::string TruncatedDecimal(double value) { return std::to_string(Truncated(value)); }

std::string FormatPlayedTime(double seconds) {
  if (!std::isfinite(seconds)) seconds = 0;
  // The span's sign is not shown, as a time span's hours, minutes and seconds carry none.
  int64_t millis = std::llround(std::fmin(std::fabs(seconds), kLargestWhole / 1000.0) * 1000.0);
  int64_t whole = millis / 1000;
  return fmt::format("{:02}:{:02}:{:02}", (whole / 3600) % 24, (whole / 60) % 60, whole % 60);
}

platform::AnalyticsParams MakeGameOverParams(const GameOverTally& tally) {
  platform::AnalyticsParams params;
  params["lvl"] = tally.missionIndex ? std::to_string(*tally.missionIndex) : std::string("Survival");
  params["score"] = TruncatedDecimal(tally.score);
  params["gold"] = TruncatedDecimal(tally.goldsWin);
  params["exp"] = TruncatedDecimal(tally.experienceWin);
  params["time"] = FormatPlayedTime(tally.playedSeconds);
  return params;
}

}  // namespace game

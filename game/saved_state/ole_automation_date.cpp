#include "game/saved_state/ole_automation_date.h"

#include <chrono>
#include <cmath>
#include <cstdint>

namespace game {
namespace {

using std::chrono::milliseconds;

constexpr int64_t kMillisPerDay = 86'400'000;
// 1899-12-30T00:00:00Z in milliseconds since 1970-01-01.
constexpr int64_t kOleEpochMillis = -2'209'161'600'000;
// The dates the format is defined for: 0100-01-01 up to the end of 9999-12-31.
constexpr double kOldest = -657435.0;
constexpr double kNewest = 2958466.0;

}  // namespace

double ToOleAutomationDate(platform::UtcTime time) {
  int64_t millis = time.time_since_epoch().count() - kOleEpochMillis;
  if (millis < 0) {
    // Whole days go backwards, the time of day forwards: move the fraction to the other side of zero.
    int64_t fraction = millis % kMillisPerDay;
    if (fraction != 0) millis -= (kMillisPerDay + fraction) * 2;
  }
  return static_cast<double>(millis) / kMillisPerDay;
}

std::optional<platform::UtcTime> FromOleAutomationDate(double date) {
  if (!std::isfinite(date) || date <= kOldest || date >= kNewest) return std::nullopt;
  auto millis = static_cast<int64_t>(std::llround(date * kMillisPerDay));
  if (millis < 0) millis -= (millis % kMillisPerDay) * 2;
  return platform::UtcTime(milliseconds(millis + kOleEpochMillis));
}

}  // namespace game

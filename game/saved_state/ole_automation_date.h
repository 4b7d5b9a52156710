#pragma once
// Dates as the saved state keeps them: OLE Automation dates, a double counting days since midnight of
// 30 December 1899, whose fraction is the time of day. Before that midnight the whole days count
// backwards but the fraction still runs forwards (-1.25 is 29 December 1899, 06:00), which is why the
// conversion is not a plain division. Precision is the millisecond, both ways.
#include <optional>

#include "platform/device/utc_time.h"

namespace game {

double ToOleAutomationDate(platform::UtcTime time);
// Empty for a value that is not a finite date between the years 100 and 9999 (a value no writer of
// ours makes; it can only come from a damaged or foreign entry).
std::optional<platform::UtcTime> FromOleAutomationDate(double date);

}  // namespace game

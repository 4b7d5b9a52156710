#pragma once
// Instants in universal time, to the millisecond, and their ISO-8601 text. The simulator's "--now"
// and every date the platform writes (leaderboard, analytics, backup names) go through here.
#include <chrono>
#include <string>
#include <string_view>

#include "platform/parse_outcome.h"

namespace platform {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

// "YYYY-MM-DDTHH:MM:SS", optional fraction of up to three digits, then "Z" or "+00:00".
// Anything else, or a field out of range, is refused with a text saying which part is wrong.
ParseOutcome<UtcTime> ParseUtcTime(std::string_view text);

// "2024-05-01T12:00:00.250Z": always milliseconds, always "Z"; ParseUtcTime reads it back exactly.
std::string FormatUtcTime(UtcTime time);

// "20240501T120000Z": safe in file names.
std::string FormatCompactUtcTime(UtcTime time);

}  // namespace platform

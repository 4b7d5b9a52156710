/*
 * Converts between UTC instants and text. Parsing runs in two passes: first the fixed layout, then
 * the ranges, so a malformed text is reported by its shape before any value is judged. Formatting
 * goes the other way, through one shared split into calendar and clock fields.
 */
#include "platform/device/utc_time.h"

#include <fmt/format.h>

#include <cctype>

namespace platform {
namespace {

constexpr std::string_view kExpectedForm = "YYYY-MM-DDTHH:MM:SSZ, optionally with .sss before the Z";

// Reads exactly `count` decimal digits at `pos`; false when any of them is not a digit.
bool ReadDigits(std::string_view text, size_t pos, size_t count, int& out) {
  // Checked before any character is read, so short texts fail here instead of reading past the
  // end.
  if (pos + count > text.size()) return false;
  out = 0;
  for (size_t i = pos; i < pos + count; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    out = out * 10 + (text[i] - '0');
  }
  return true;
}

ParseOutcome<UtcTime> Refuse(std::string_view text, std::string_view why) {
  return ParseOutcome<UtcTime>::Failure(
      fmt::format("\"{}\" is not a UTC time: {} (expected {})", text, why, kExpectedForm));
}

}  // namespace

ParseOutcome<UtcTime> ParseUtcTime(std::string_view text) {
  using namespace std::chrono;
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  // Order matters in these checks: the digits are read first, then the size test guards the
  // separator's index.
  if (!ReadDigits(text, 0, 4, y) || text.size() < 5 || text[4] != '-') return Refuse(text, "the year must be four digits then '-'");
  if (!ReadDigits(text, 5, 2, mo) || text.size() < 8 || text[7] != '-') return Refuse(text, "the month must be two digits then '-'");
  if (!ReadDigits(text, 8, 2, d) || text.size() < 11 || text[10] != 'T') return Refuse(text, "the day must be two digits then 'T'");
  if (!ReadDigits(text, 11, 2, h) || text.size() < 14 || text[13] != ':') return Refuse(text, "the hour must be two digits then ':'");
  if (!ReadDigits(text, 14, 2, mi) || text.size() < 17 || text[16] != ':') return Refuse(text, "the minutes must be two digits then ':'");
  if (!ReadDigits(text, 17, 2, s)) return Refuse(text, "the seconds must be two digits");

  // The seconds check has proved that at least 19 characters exist, so this position is at most
  // the end of the text and the substr below cannot throw.
  size_t pos = 19;
  int millis = 0;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    size_t digits = 0;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
      if (digits == 3) return Refuse(text, "the fraction of a second has more than three digits");
      millis = millis * 10 + (text[pos] - '0');
      ++digits;
      ++pos;
    }
    if (digits == 0) return Refuse(text, "a '.' must be followed by digits");
    // Scales short fractions to milliseconds: ".5" is read as 5 and becomes 500, ".25" becomes
    // 250, and ".025" stays 25.
    for (size_t i = digits; i < 3; ++i) millis *= 10;
  }
  std::string_view zone = text.substr(pos);
  if (zone.empty()) return Refuse(text, "the zone is missing; only UTC ('Z') is accepted");
  // Compared whole, so anything trailing after the zone is refused too.
  if (zone != "Z" && zone != "+00:00") return Refuse(text, "only UTC ('Z' or '+00:00') is accepted as the zone");

  if (mo < 1 || mo > 12) return Refuse(text, fmt::format("month {} is out of range 01-12", mo));
  year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  // The calendar check knows month lengths and leap years: 2024-02-29 passes, 2023-02-29 does not.
  // The month is already known to be valid, so the message can blame the day.
  if (d < 1 || !date.ok()) return Refuse(text, fmt::format("day {} does not exist in {:04}-{:02}", d, y, mo));
  if (h > 23) return Refuse(text, fmt::format("hour {} is out of range 00-23", h));
  if (mi > 59) return Refuse(text, fmt::format("minute {} is out of range 00-59", mi));
  // A leap second written as 60 is refused.
  if (s > 59) return Refuse(text, fmt::format("second {} is out of range 00-59", s));

  UtcTime time = time_point_cast<milliseconds>(sys_days{date}) + hours{h} + minutes{mi} + seconds{s} +
                 milliseconds{millis};
  return ParseOutcome<UtcTime>::Success(time);
}

namespace {
struct Fields {
  int y, mo, d, h, mi, s, ms;
};
Fields Split(UtcTime time) {
  using namespace std::chrono;
  // Floor rounds towards the past, which keeps the time of day non-negative before 1970: one
  // millisecond before the epoch gives 1969-12-31 and 23:59:59.999, where truncation would give
  // the wrong day and a negative remainder.
  sys_days day = floor<days>(time);
  year_month_day date{day};
  milliseconds inDay = time - day;
  hh_mm_ss<milliseconds> clock{inDay};
  return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())), static_cast<int>(clock.hours().count()),
          static_cast<int>(clock.minutes().count()), static_cast<int>(clock.seconds().count()),
          static_cast<int>(clock.subseconds().count())};
}
}  // namespace

std::string FormatUtcTime(UtcTime time) {
  Fields f = Split(time);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", f.y, f.mo, f.d, f.h, f.mi, f.s, f.ms);
}

// Milliseconds are dropped, not rounded, so two instants within the same second give the same
// text.
std::string FormatCompactUtcTime(UtcTime time) {
  Fields f = Split(time);
  return fmt::format("{:04}{:02}{:02}T{:02}{:02}{:02}Z", f.y, f.mo, f.d, f.h, f.mi, f.s);
}

}  // namespace platform

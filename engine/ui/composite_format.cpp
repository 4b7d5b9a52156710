/*
 * Writes numbers, time spans and brace templates as text. FormatComposite hands each numeric
 * argument to the FormatNumber overload of its type, which tries a D format, then a pattern of
 * zeros, then plain output, so an unknown number format still prints. CompositeFormatFault walks
 * the same brace grammar without producing text, so a change to how one reads placeholders belongs
 * in the other too.
 */
#include "engine/ui/composite_format.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <vector>

namespace engine {
namespace {

// Whole-number digits, left-padded with zeros to `minDigits`, with the sign in front.
std::string PaddedInteger(int64_t value, int minDigits) {
  // Negating as unsigned keeps the lowest int64_t correct, since its magnitude does not fit a
  // signed one.
  const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::string digits = std::to_string(magnitude);
  if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, static_cast<size_t>(minDigits) - digits.size(), '0');
  return value < 0 ? "-" + digits : digits;
}

// A bare "D" means no padding; trailing characters or a count above 32 make the caller try its
// next format.
bool ParseDigitCount(std::string_view s, int& out) {
  if (s.empty()) {
    out = 0;
    return true;
  }
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size() && out >= 0 && out <= 32;
}

// "0", "00", "0.0", "00.00": zeros before the point give the least whole digits, after it the decimals.
bool ParseZeros(std::string_view f, int& whole, int& decimals) {
  const size_t point = f.find('.');
  const std::string_view left = f.substr(0, point), right = point == std::string_view::npos ? "" : f.substr(point + 1);
  if (left.empty() || left.find_first_not_of('0') != std::string_view::npos) return false;
  if (right.find_first_not_of('0') != std::string_view::npos) return false;
  if (point != std::string_view::npos && right.empty()) return false;
  whole = static_cast<int>(left.size());
  decimals = static_cast<int>(right.size());
  return true;
}

std::string Fixed(double value, int whole, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // Rounds before printing, so ties go away from zero: 0.125 at two decimals becomes 12.5, then
  // 13, then 0.13.
  const double rounded = std::round(value * scale) / scale;  // half away from zero
  std::string text = fmt::format("{:.{}f}", std::fabs(rounded), decimals);
  const size_t point = text.find('.');
  const size_t digits = point == std::string::npos ? text.size() : point;
  if (static_cast<int>(digits) < whole) text.insert(0, static_cast<size_t>(whole) - digits, '0');
  // The sign goes on after the padding: -3.5 under "00.0" gives -03.5. A value such as -0.04 at
  // one decimal rounds to negative zero, which is not below zero, so it prints 0.0.
  return (rounded < 0 && text.find_first_not_of("0.") != std::string::npos ? "-" : "") + text;
}

}  // namespace

std::string FormatNumber(int64_t value, std::string_view format) {
  int digits = 0, whole = 0, decimals = 0;
  if ((format.size() >= 1 && (format[0] == 'D' || format[0] == 'd')) && ParseDigitCount(format.substr(1), digits))
    return PaddedInteger(value, digits);
  if (ParseZeros(format, whole, decimals)) return decimals == 0 ? PaddedInteger(value, whole) : Fixed(static_cast<double>(value), whole, decimals);
  return std::to_string(value);
}

std::string FormatNumber(double value, std::string_view format) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
  int digits = 0, whole = 0, decimals = 0;
  // D drops the fraction where a zeros pattern rounds: 7.9 gives 07 with "D2" but 08 with "00".
  if ((format.size() >= 1 && (format[0] == 'D' || format[0] == 'd')) && ParseDigitCount(format.substr(1), digits))
    return PaddedInteger(static_cast<int64_t>(std::trunc(value)), digits);
  if (ParseZeros(format, whole, decimals)) return Fixed(value, whole, decimals);
  // Below this bound a whole double converts to int64_t exactly.
  if (value == std::trunc(value) && std::fabs(value) < 9e15) return std::to_string(static_cast<int64_t>(value));
  return fmt::format("{}", value);
}

std::string FormatTimeSpan(double seconds, std::string_view format) {
  // Negative, infinite and NaN spans count as zero, and part seconds are dropped: 59.9 shows as
  // 59.
  const int64_t total = std::isfinite(seconds) && seconds > 0 ? static_cast<int64_t>(std::floor(seconds)) : 0;
  // Hours wrap at a day: 90061 seconds is 25:01:01, held here as 1, 1 and 1.
  const int64_t parts[3] = {(total / 3600) % 24, (total / 60) % 60, total % 60};
  std::string out;
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c == '\\' && i + 1 < format.size()) {
      out += format[++i];
      continue;
    }
    const int part = c == 'h' ? 0 : c == 'm' ? 1 : c == 's' ? 2 : -1;
    if (part < 0) {
      out += c;
      continue;
    }
    // A doubled letter is one component on two digits, a single letter has no padding: 65 seconds
    // under "m:ss" gives 1:05.
    const bool pair = i + 1 < format.size() && format[i + 1] == c;
    if (pair) ++i;
    out += PaddedInteger(parts[part], pair ? 2 : 1);
  }
  return out;
}

std::string FormatComposite(std::string_view format, std::initializer_list<FormatArg> args) {
  // An initializer_list has no indexing, so this gathers pointers to its elements, which stay
  // valid for the whole call.
  const std::vector<const FormatArg*> list = [&] {
    std::vector<const FormatArg*> v;
    for (const FormatArg& a : args) v.push_back(&a);
    return v;
  }();
  std::string out;
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    // Doubled braces are tested before placeholders, so "{{0}}" comes out as {0} and is not
    // replaced.
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      out += c;
      ++i;
      continue;
    }
    if (c != '{') {
      out += c;
      continue;
    }
    const size_t close = format.find('}', i);
    if (close == std::string_view::npos) {
      out += format.substr(i);
      break;
    }
    const std::string_view inside = format.substr(i + 1, close - i - 1);
    const size_t colon = inside.find(':');
    const std::string_view indexText = inside.substr(0, colon);
    const std::string_view numberFormat = colon == std::string_view::npos ? "" : inside.substr(colon + 1);
    size_t index = 0;
    auto [end, ec] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
    // The index must fill all the text before the colon; "{}", "{x}" or a number past the last
    // argument is copied unchanged.
    if (ec != std::errc() || end != indexText.data() + indexText.size() || index >= list.size()) {
      out += format.substr(i, close - i + 1);
    } else if (const auto* n = std::get_if<int64_t>(list[index])) {
      out += FormatNumber(*n, numberFormat);
    } else if (const auto* d = std::get_if<double>(list[index])) {
      out += FormatNumber(*d, numberFormat);
    } else {
      // Text arguments go in as they are, ignoring any number format.
      out += std::get<std::string>(*list[index]);
    }
    // Scanning resumes after the closing brace, so braces inside an inserted argument are never
    // read as placeholders.
    i = close;
  }
  return out;
}

std::string CompositeFormatFault(std::string_view format, size_t arguments) {
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      ++i;
      continue;
    }
    if (c != '{') continue;
    const size_t close = format.find('}', i);
    if (close == std::string_view::npos) return fmt::format("\"{}\": a \"{{\" never closed (\"{{{{\" for a brace)", format);
    const std::string_view placeholder = format.substr(i, close - i + 1);
    // The closing brace is part of the placeholder, so the search always finds an end: "{0:00}"
    // stops at position 2 and yields "0".
    const std::string_view indexText = placeholder.substr(1, placeholder.find_first_of(":}") - 1);
    size_t index = 0;
    auto [end, ec] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
    if (ec != std::errc() || end != indexText.data() + indexText.size() || index >= arguments)
      return fmt::format("\"{}\": {} names no argument; the text is given {}", format, placeholder,
                         arguments == 0 ? std::string("none") : arguments == 1 ? std::string("one, {0}")
                                                                               : fmt::format("{}, {{0}} to {{{}}}", arguments, arguments - 1));
    i = close;
  }
  // Number formats are not judged here: "{0:xyz}" passes, and FormatNumber prints its argument
  // plainly.
  return "";
}

}  // namespace engine

#include <cmath>
#include <cstdint>
#include <limits>

#include "game/core/extension.h"

namespace game {
namespace {

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Grouped(int64_t value) {
  // The magnitude as unsigned, so the most negative number has one too.
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::string digits = std::to_string(magnitude);
  std::string out = value < 0 ? "-" : "";
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ' ';
    out += digits[i];
  }
  return out;
}

}  // namespace

std::string Extension::FirstCharToUpper(std::string_view text) {
  std::string out(text);
  for (size_t i = 0; i < out.size(); ++i) out[i] = i == 0 ? AsciiUpper(out[i]) : AsciiLower(out[i]);
  return out;
}

std::string Extension::ToScoreFormat(int value) { return Grouped(value); }

std::string Extension::ToScoreFormat(float value) {
  if (std::isnan(value)) return "0";
  // Beyond the 64-bit range a float is no score; it reads as the nearest end.
  constexpr float kLimit = 9.2e18f;
  const float truncated = std::trunc(std::fmax(-kLimit, std::fmin(kLimit, value)));
  return Grouped(static_cast<int64_t>(truncated));
}

}  // namespace game

#pragma once
// One saved value of either preference store, tagged with its type. The plain store takes Int, Float
// and Text; the obscured store Int, Bool, Text, Double and ULong. A value read back with another type
// than it was written with reads as the caller's default.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// The order of the alternatives is the order of PreferenceKind, and both are written to disk.
using PreferenceValue = std::variant<int32_t, float, std::string, bool, double, uint64_t>;

enum class PreferenceKind : uint8_t { Int = 1, Float = 2, Text = 3, Bool = 4, Double = 5, ULong = 6 };

inline PreferenceKind KindOf(const PreferenceValue& value) {
  return static_cast<PreferenceKind>(value.index() + 1);
}

// Enough for any number's shortest round-trip text.
using ValueTextBuffer = std::array<char, 32>;

// The value as the trace shows it: integers in decimal, floats and doubles in their shortest text that
// reads back to the same value, "true"/"false", texts as they are. Points into `buffer` or into `value`.
std::string_view FormatPreferenceValue(const PreferenceValue& value, ValueTextBuffer& buffer);

}  // namespace platform

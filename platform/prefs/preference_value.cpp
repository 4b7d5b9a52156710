#include "platform/prefs/preference_value.h"

#include <type_traits>

#include <fmt/format.h>

namespace platform {

std::string_view FormatPreferenceValue(const PreferenceValue& value, ValueTextBuffer& buffer) {
  return std::visit(
      [&buffer](const auto& v) -> std::string_view {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) {
          return v;
        } else if constexpr (std::is_same_v<T, bool>) {
          return v ? "true" : "false";
        } else {
          // fmt rather than std::to_chars: the browser build's library has no floating-point to_chars.
          // Both give the shortest text that reads back to the same number.
          auto result = fmt::format_to_n(buffer.data(), buffer.size(), "{}", v);
          return std::string_view(buffer.data(), static_cast<size_t>(result.out - buffer.data()));
        }
      },
      value);
}

}  // namespace platform

#include "platform/prefs/preference_value.h"

#include <charconv>
#include <type_traits>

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
          auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
          return std::string_view(buffer.data(), static_cast<size_t>(result.ptr - buffer.data()));
        }
      },
      value);
}

}  // namespace platform

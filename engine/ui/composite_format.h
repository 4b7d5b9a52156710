#pragma once
// The number and composite formats the game's texts are written with, in one place:
//   numbers    "D5" (a whole number, at least five digits: 00042), "D2", "0.0" (one decimal), "00"
//              (at least two digits), "" (plain: whole numbers as they are, others shortest)
//   time spans "mm\:ss", "hh\:mm\:ss", "ss" (each component on two digits, components of the span:
//              hours without days, minutes, seconds; a backslash makes the next character literal)
//   composites "{0:00}:{1:00}", "Mission {0}", "{0:D2}" (placeholders by argument number with an
//              optional number format; "{{" and "}}" for braces)
// A placeholder whose argument is missing is left as written. Numbers round half away from zero.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using FormatArg = std::variant<int64_t, double, std::string>;

std::string FormatNumber(double value, std::string_view format);
std::string FormatNumber(int64_t value, std::string_view format);
std::string FormatTimeSpan(double seconds, std::string_view format);
std::string FormatComposite(std::string_view format, std::initializer_list<FormatArg> args);
// Why `format` cannot be composed with `arguments` arguments: a placeholder naming none of them, or a
// brace never closed; empty when it can.
std::string CompositeFormatFault(std::string_view format, size_t arguments);

}  // namespace engine

#pragma once
// How a message quotes what it was given (a flag's value, a path, a name from a file): at most
// `maxChars` bytes of its start, "..." when cut, and every control character escaped (\n, \t, \xNN),
// so a refusal never echoes a whole 64 MB argument nor writes raw escapes to a terminal.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

std::string QuotedStart(std::string_view text, size_t maxChars = 120);

}  // namespace engine

#pragma once
// Reading UTF-8 one codepoint at a time. Malformed bytes read as U+FFFD one byte at a time, so a bad
// string still lays out (as replacement glyphs) instead of stopping the text.
#include <cstddef>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the codepoint at `position` and moves `position` past it. `position` must be < text.size().
char32_t DecodeUtf8(std::string_view text, size_t& position);

}  // namespace engine

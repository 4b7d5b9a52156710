/*
 * Decodes by reading the length from the lead byte, then adding six bits per continuation byte.
 * Each failure advances a single byte, so a valid character right after a broken sequence is still
 * read.
 */
#include "engine/render/utf8.h"

namespace engine {

char32_t DecodeUtf8(std::string_view text, size_t& position) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(position);
  if (lead < 0x80) {
    ++position;
    return lead;
  }
  int length = (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
  // Checked before the loop so that a sequence cut off by the end of the text is never read past
  // it.
  if (length == 0 || position + static_cast<size_t>(length) > text.size()) {
    ++position;
    return kReplacementCharacter;
  }
  // The shift drops the length bits: E2 82 AC starts as 2, becomes 0x82, then 0x20AC.
  char32_t value = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    unsigned char next = byte(position + static_cast<size_t>(i));
    if ((next & 0xC0) != 0x80) {
      ++position;
      return kReplacementCharacter;
    }
    value = (value << 6) | (next & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are not text.
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < kSmallest[length] || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) {
    ++position;
    return kReplacementCharacter;
  }
  position += static_cast<size_t>(length);
  return value;
}

}  // namespace engine

/*
 * Copies the start of a text into a message, cutting by bytes first and escaping afterwards, so
 * escapes can make the result longer than maxChars.
 */
#include "engine/core/quoted_start.h"

#include <fmt/format.h>

namespace engine {

std::string QuotedStart(std::string_view text, size_t maxChars) {
  size_t cut = text.size() <= maxChars ? text.size() : maxChars;
  // Cut on a character boundary of UTF-8, so the message stays printable.
  while (cut > 0 && cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  std::string out;
  // The 3 leaves room for the dots; escapes may still grow the string.
  out.reserve(cut + 3);
  for (char c : text.substr(0, cut)) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') out += "\\n";
    else if (c == '\t') out += "\\t";
    else if (c == '\r') out += "\\r";
    else if (byte < 0x20 || byte == 0x7f) out += fmt::format("\\x{:02x}", byte);
    else out += c;
  }
  if (cut < text.size()) out += "...";
  return out;
}

}  // namespace engine

/*
 * Works on the characters of a name or sentence and returns a new string, so the viewed text is
 * left as it was.
 */
#include "game/ui/menus/mission_number.h"

#include <cctype>

namespace game {

std::string MissionNumber(std::string_view name) {
  const size_t first = name.find_first_not_of('0');
  // An empty name stays empty.
  if (first == std::string_view::npos) return name.empty() ? std::string() : std::string("0");
  return std::string(name.substr(first));
}

std::string MaskedText(std::string_view text) {
  std::string masked(text);
  for (char& c : masked)
    if (!std::isspace(static_cast<unsigned char>(c))) c = '?';
  return masked;
}

}  // namespace game

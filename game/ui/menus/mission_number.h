#pragma once
// The number a mission is shown and saved under: its name (its index in decimal) without leading
// zeros, so that mission 10 stays "10". An all-zero name keeps one "0".
#include <string>
#include <string_view>

namespace game {

std::string MissionNumber(std::string_view name);

// The outline of a sentence: every character that is not white space becomes "?".
std::string MaskedText(std::string_view text);

}  // namespace game

#pragma once
// How an effect tells the spell controller what its hit did: the spell's key and the invaders it
// killed (0 included), relayed to the controller's kill event with a light haptic tap.
#include <string_view>

namespace game {

void ReportSpellKills(std::string_view spellEntityKey, int kills);

}  // namespace game

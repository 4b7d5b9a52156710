#pragma once
// How an effect tells the spell controller what its hit did: the spell's key and the invaders it
// killed (0 included), relayed to the controller's kill event with a light haptic tap.
#include <string_view>

namespace game {

void ReportSpellKills(std::string_view spellEntityKey, int kills);

class Killable;

// Deals a spell's hit and answers whether this hit killed: the damage took effect and the target's
// life went from above 0 to 0 or below. A target already at 0 or below (struck down earlier in the
// frame, or a skeleton waiting to rise) is not killed again.
bool HitKills(Killable& target, int damage);

}  // namespace game

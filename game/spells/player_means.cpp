#include "game/spells/player_means.h"

namespace game {

// The player's level, gold and potions come with the progression; until then a player has level 1,
// no gold and no potion.
PlayerMeans PlayerMeans::Current() { return {}; }

float PlayerMeans::CooldownMultiplier() { return 1.0f; }

}  // namespace game

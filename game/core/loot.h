#pragma once
// What a looted death credits to the player. Authored per template; a record of the game core, so
// that the battlefield that credits it and the tally that counts it share it without reaching each
// other.
#include <cstdint>

namespace game {

struct Loot {
  int32_t Score = 0;
  int32_t Golds = 0;
  int32_t ExperiencePoints = 0;
};

}  // namespace game

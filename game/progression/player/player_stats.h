#pragma once
// The lifetime statistics, each saved as "Stats_{0}" with its name: kills with loot, battles played
// and whole seconds played.
#include <cstdint>

namespace game {

struct PlayerStats {
  uint64_t Kills = 0;
  uint64_t PlayedGames = 0;
  uint64_t TotalPlayedTime = 0;  // whole seconds
};

}  // namespace game

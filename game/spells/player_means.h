#pragma once
// What the spells ask of the player: the level and the gold that gate buying and upgrading a spell,
// and the cooldown potion's multiplier of the running battle. The one place the spell catalogue and
// the spell controller reach the player's progression.
#include <cstdint>

namespace game {

struct PlayerMeans {
  int32_t level = 1;
  int32_t gold = 0;

  static PlayerMeans Current();
  // The current bonus's cooldown multiplier: 1 without a cooldown potion, 0.8 with a -20% one.
  static float CooldownMultiplier();
};

}  // namespace game

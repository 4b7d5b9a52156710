#pragma once
// The gun battery: it stands on the spawn line, level with where the gesture began, and fires
// Bullets bullets over MaxDelay seconds, each hitting for this rank's Dammage (see GunShots).
#include <cstdint>

#include "engine/core/object.h"
#include "game/spells/gun_shots.h"
#include "game/spells/spell.h"

namespace game {

class SpellGunShots : public Spell {
 public:
  int32_t Bullets = 25;
  engine::Ref<game::GunShots> GunShots;
  float MaxDelay = 5;  // scaled seconds
  int32_t Dammage = 1;  // each bullet's hit

  void Activate(const GestureData& gesture) override;
};

}  // namespace game

#pragma once
// The light ray: a band of light across the field at the depth where the gesture began, sweeping in
// from the right, or from the left (mirrored) for a swipe to the right (see LightRay).
#include <cstdint>

#include "engine/core/object.h"
#include "game/spells/light_ray.h"
#include "game/spells/spell.h"

namespace game {

class SpellLightRay : public Spell {
 public:
  engine::Ref<game::LightRay> LightRay;
  int32_t MaxKill = 0;
  int32_t Dammage = 1;

  void Activate(const GestureData& gesture) override;

  // The band spawned from `original` for `gesture`: across the field, mirrored for a swipe right.
  // Null when the template is missing.
  static game::LightRay* SpawnBand(const game::LightRay& original, const GestureData& gesture);
};

}  // namespace game

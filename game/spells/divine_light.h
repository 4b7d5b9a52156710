#pragma once
// The band of the divine-light spell: a light ray (its kills reported under the divine light's own
// name) that also heals, one frame after its spawn, every Guard in the same box by Heal.
#include <cstdint>

#include "game/spells/light_ray.h"

namespace game {

class DivineLight : public LightRay {
 public:
  // ---- set by the spell at spawn -------------------------------------------------------------------
  int32_t Heal = 1;

  void OnActivate() override;

 protected:
  const char* SpellName() const override { return "SpellDivineLight"; }

 private:
  engine::Routine HealGuards();
};

}  // namespace game

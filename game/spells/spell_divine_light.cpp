/*
 * Casts by spawning the light ray's band from its own template, then writing this rank's kill
 * limit, damage and healing onto it.
 */
#include "game/spells/spell_divine_light.h"

#include "game/spells/spell_light_ray.h"

namespace game {

void SpellDivineLight::Activate(const GestureData& gesture) {
  Spell::Activate(gesture);
  if (!DivineLight) return;
  if (auto* light = static_cast<game::DivineLight*>(SpellLightRay::SpawnBand(*DivineLight, gesture))) {
    light->MaxKill = MaxKill;
    light->Dammage = Dammage;
    light->Heal = Heal;
  }
}

}  // namespace game

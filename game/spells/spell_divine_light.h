#pragma once
// The divine light: a light ray that also heals the Guards in its band (see DivineLight).
#include <cstdint>

#include "engine/core/object.h"
#include "game/spells/divine_light.h"
#include "game/spells/spell.h"

namespace game {

class SpellDivineLight : public Spell {
 public:
  engine::Ref<game::DivineLight> DivineLight;
  int32_t MaxKill = 0;
  int32_t Dammage = 1;
  int32_t Heal = 1;

  void Activate(const GestureData& gesture) override;
};

}  // namespace game

#pragma once
// The falling star: a star falls where the gesture began and bursts there (see FallingStar).
#include <cstdint>

#include "engine/core/object.h"
#include "game/spells/falling_star.h"
#include "game/spells/spell.h"

namespace game {

class SpellFallingStar : public Spell {
 public:
  engine::Ref<game::FallingStar> FallingStar;
  int32_t Dammage = 0;
  int32_t MaxKill = 0;
  int32_t Radius = 0;  // metres

  void Activate(const GestureData& gesture) override;
};

}  // namespace game

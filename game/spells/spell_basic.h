#pragma once
// The direct strike: the invader under the finger takes Dammage. A touch that finds no invader casts
// nothing: no sound, no cooldown, the spell stays ready.
#include <cstdint>

#include "engine/core/object.h"
#include "game/spells/spell.h"

namespace game {

class ParticleEffect;

class SpellBasic : public Spell {
 public:
  int32_t Dammage = 0;
  engine::Ref<ParticleEffect> HitPrefab;  // at the struck point

  void Activate(const GestureData& gesture) override;
};

}  // namespace game

#pragma once
// The lightning bolt: it strikes the column of the field under where the gesture began, from the
// spawn line towards the castle (see LightningBolt).
#include <cstdint>

#include "engine/core/object.h"
#include "game/spells/lightning_bolt.h"
#include "game/spells/spell.h"

namespace game {

class SpellLightningBolt : public Spell {
 public:
  engine::Ref<LightningBolt> LightningBoltPrefab;
  int32_t MaxKill = 0;
  int32_t Dammage = 1;

  void Activate(const GestureData& gesture) override;
};

}  // namespace game

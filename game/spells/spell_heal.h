#pragma once
// The healing circle: every Guard standing within Radius of where the gesture began gets HealPoints
// of life back, with an effect at the centre and one on each Guard healed. Fallen Guards have no
// collider and are left as they are.
#include <cstdint>
#include <vector>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "game/spells/spell.h"

namespace engine {
class Collider;
}

namespace game {

class ParticleEffect;

class SpellHeal : public Spell {
 public:
  engine::Ref<ParticleEffect> HealEffectArea;
  engine::Ref<ParticleEffect> HealEffectUnit;
  int32_t HealPoints = 0;
  int32_t Radius = 0;  // metres

  void Activate(const GestureData& gesture) override;

 private:
  static inline engine::InContext<std::vector<engine::Collider*>> hits;  // reused by every cast
};

}  // namespace game

#pragma once
// The snow storm: snow over the whole field and every invader slowed by SlowPercent of its speed for
// Duration seconds (a battle-wide speed modifier), the waves' clock with them. Where the gesture was
// does not matter.
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/math.h"
#include "game/spells/spell.h"

namespace game {

class ParticleEffect;
class SpeedGlobalModifier;

class SpellSnowStorm : public Spell {
 public:
  // The snow stops falling this long before the slow ends, so the last flakes settle as it wears off.
  static constexpr float kSnowSettleSeconds = 10.0f;

  engine::Ref<ParticleEffect> StormEffect;
  engine::Vec3 SpawnPosition;
  float SlowPercent = 0;  // percent of their speed the invaders lose, 0 to 100
  float Duration = 0;     // scaled seconds

  void Activate(const GestureData& gesture) override;

 private:
  // A modifier for this cast: a finished one of an earlier cast if nobody holds it any more.
  std::shared_ptr<SpeedGlobalModifier> FreshModifier();

  std::vector<std::shared_ptr<SpeedGlobalModifier>> modifiers_;
};

}  // namespace game

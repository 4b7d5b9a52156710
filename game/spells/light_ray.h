#pragma once
// The band of light of the light-ray spell, across the whole field at one depth. 0.1 seconds after
// each spawn it damages the invaders in its box (half-extents HitBox around it, not turned), in
// query order, while MaxKill lasts: each invader it damages costs one of MaxKill and is reported as a
// kill, whether it died or not. Two seconds later it returns to the pool.
#include <cstdint>
#include <vector>

#include "engine/core/context.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/physics/layer_mask.h"

namespace engine {
class Collider;
class TypeRegistry;
}  // namespace engine

namespace game {

class ParticleEffect;

class LightRay : public engine::Component {
 public:
  static constexpr float kStrikeDelay = 0.1f;  // scaled seconds from the spawn to the damage
  static constexpr float kLinger = 2.0f;       // scaled seconds from the damage to the pool

  // ---- set by the spell at spawn -------------------------------------------------------------------
  int32_t MaxKill = 0;  // counts down as invaders are hit
  int32_t Dammage = 1;

  // ---- authored ------------------------------------------------------------------------------------
  engine::Ref<ParticleEffect> HitEffectPrefab;
  engine::Vec3 HitBox{16, 2.5f, 2.5f};  // metres

  void OnActivate() override;

 protected:
  // The colliders of `layers` in the ray's box, into the shared buffer.
  const std::vector<engine::Collider*>& CollidersInBand(engine::LayerMask layers);

 private:
  engine::Routine Strike();

  static inline engine::InContext<std::vector<engine::Collider*>> hits;  // reused by every ray
};

}  // namespace game

#pragma once
// The lightning bolt of its spell: jagged lines (LightningLineRenders) struck along a column of the
// field. In the first frame after each spawn it damages at most MaxKill colliders of LayerMask inside
// the box of half-extents HitSize around its first line's position and reports its kills once (also
// none); once the first line's sparks have come, they are scattered along the lines. It returns to
// the pool RecycleTime seconds after its spawn.
#include <cstdint>
#include <vector>

#include "engine/core/context.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/physics/layer_mask.h"

namespace engine {
class Collider;
}

namespace game {

class LightningLineRender;
class ParticleEffect;

class LightningBolt : public engine::Component {
 public:
  // ---- authored ------------------------------------------------------------------------------------
  std::vector<engine::Ref<LightningLineRender>> LightningLineRenders;
  engine::Ref<ParticleEffect> HitEffectPrefab;
  float RecycleTime = 3;  // scaled seconds
  engine::LayerMask LayerMask = engine::LayerMask::None();
  engine::Vec3 HitSize;  // metres

  // ---- set by the spell at spawn -------------------------------------------------------------------
  int32_t MaxKill = 0;
  int32_t Dammage = 1;

  // ---- state ---------------------------------------------------------------------------------------
  bool activated = false;  // sparks placed
  bool hit = false;        // damage dealt

  void OnActivate() override;
  void OnDeactivate() override;
  void OnUpdate() override;
  void Despawn();

 private:
  void Strike();

  static inline engine::InContext<std::vector<engine::Collider*>> hits;  // reused by every bolt, MaxKill long
};

}  // namespace game

#pragma once
// One bullet of the gun battery: it flies along -z from its muzzle. The first thing it touches (the
// terrain and what lies outside its contact layers excepted) stops it with an impact there; an
// invader also takes Dammage (the battery's rank sets it), and a kill is reported. The stopped bullet returns to the pool
// 2 seconds later; one that touches nothing returns when its FlightTime runs out.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody.h"

namespace engine {
class TypeRegistry;
}

namespace game {

class ParticleEffect;

class Bullet : public engine::Component {
 public:
  static constexpr float kRecycleDelay = 2.0f;  // scaled seconds from the impact to the pool

  // ---- authored ------------------------------------------------------------------------------------
  engine::Ref<ParticleEffect> ExplosionPrefab;
  float Speed = 0;  // metres per second
  engine::LayerMask ContactLayers = engine::LayerMask::None();
  float FlightTime = 6;  // scaled seconds from the shot until a bullet that hit nothing returns

  // ---- set by the battery at the shot --------------------------------------------------------------
  int32_t Dammage = 1;

  // Collider on, off along -z at Speed.
  void OnActivate() override;
  void OnDeactivate() override;
  void OnTriggerBegin(const engine::TriggerContact& contact) override;
  void Despawn();

 private:
  friend void RegisterSpellEffectTypes(engine::TypeRegistry&);
  engine::Ref<engine::Rigidbody> _rigidbody;
  engine::Ref<engine::Collider> _collider;
};

}  // namespace game

#pragma once
// One fireball of the fireball volley: it waits Delay seconds on the spawn line, then flies along -z.
// Touching something bursts an explosion there; touching an invader also hits it for 3 and, if that
// kills it, splashes 1 damage on up to 10 colliders of LayerMask around the explosion, reporting each
// kill, and the fireball returns to the pool. A fireball that meets no invader flies on until its
// FlightTime runs out, well beyond the castle, and then returns to the pool unseen.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/context.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody.h"

namespace engine {
class Collider;
class TypeRegistry;
}  // namespace engine

namespace game {

class ParticleEffect;

class FireBall : public engine::Component {
 public:
  static constexpr int kDirectDammage = 3;
  static constexpr int kSplashDammage = 1;
  static constexpr int kMaxSplashTargets = 10;

  // ---- authored ------------------------------------------------------------------------------------
  engine::Ref<ParticleEffect> ExplosionPrefab;
  engine::Ref<engine::Rigidbody> Rigidbody;
  float Radius = 1;  // splash radius, metres
  float Speed = 0;   // metres per second
  engine::LayerMask LayerMask = engine::LayerMask::None();      // hit by the splash
  engine::LayerMask ContactLayers = engine::LayerMask::None();  // what the fireball notices touching
  float FlightTime = 8;  // scaled seconds from launch until a fireball that hit nothing returns
  std::vector<engine::AudioClipPtr> CastSFX;
  std::vector<engine::AudioClipPtr> HitSFX;

  // ---- set by the spell at spawn -------------------------------------------------------------------
  float Delay = 0;  // scaled seconds on the spawn line before it flies

  // Still, then AddVelocity after Delay seconds.
  void Go();
  // Off along -z at Speed, with a launch sound; back to the pool after FlightTime unless it hits.
  void AddVelocity();
  void Despawn();

  void OnTriggerBegin(const engine::TriggerContact& contact) override;
  void OnDeactivate() override;

 private:
  // The splash after a killing hit, around the explosion point.
  void Splash(engine::Vec3 at);

  static inline engine::InContext<std::array<engine::Collider*, kMaxSplashTargets>> hits;  // reused by every fireball
};

}  // namespace game

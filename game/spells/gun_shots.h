#pragma once
// The gun battery of the gun-shot spell: three muzzles that fire a stream of bullets at random
// moments of the volley, each with a muzzle flash and its own recoil animation ("t_cannon0" to
// "t_cannon2"), then leave ("t_despawn"); the leaving animation calls Despawn at its end.
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/game_object.h"

namespace engine {
class TypeRegistry;
}

namespace game {

class Bullet;
class ParticleEffect;

class GunShots : public engine::Component {
 public:
  static constexpr float kFirstShotDelay = 0.25f;  // scaled seconds from the cast to the earliest shot
  static constexpr float kLeaveAfterLastShot = 1.0f;

  // Schedules `bullets` single shots, each after a uniform draw in [0, maxDelay] plus the first-shot
  // delay, and the leaving maxDelay + 1 seconds from now. Each bullet hits for `damage`.
  void Shoot(int bullets, float maxDelay, int damage);
  // One bullet and a flash from a muzzle chosen uniformly.
  void SingleShot();
  // Starts the leaving animation.
  void DespawnTrigger();
  // Back to the pool.
  void Despawn();

  void OnDeactivate() override;

 private:
  friend void RegisterSpellEffectTypes(engine::TypeRegistry&);
  engine::Ref<Bullet> _bullet;
  engine::Ref<ParticleEffect> _muzzleFlash;
  // The muzzles, exactly three (checked when the template loads).
  std::vector<engine::Ref<engine::GameObject>> _guns;
  engine::Ref<engine::Animator> _animator;
  int bulletDammage_ = 1;
};

}  // namespace game

#pragma once
// The fireball volley: FireBallCount fireballs leave the spawn line at random points of its width,
// each after a delay drawn from [0, MaxDelay], carrying this rank's damage (see FireBall).
#include <cstdint>

#include "engine/core/object.h"
#include "game/spells/fire_ball.h"
#include "game/spells/spell.h"

namespace game {

class SpellFireBall : public Spell {
 public:
  int32_t FireBallCount = 5;
  engine::Ref<FireBall> FireBallPrefab;
  float MaxDelay = 0;  // scaled seconds
  int32_t Dammage = 3;        // each fireball's hit on the invader it touches
  int32_t SplashDammage = 1;  // to each invader around one it killed

  void Activate(const GestureData& gesture) override;
  void SpawnFireBall(float delay);
};

}  // namespace game

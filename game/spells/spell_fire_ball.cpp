/*
 * Runs the shared cast step, then takes FireBallCount balls from the pool, each with its own
 * random delay and its own x on the spawn line.
 */
#include "game/spells/spell_fire_ball.h"

#include "engine/core/random.h"
#include "game/core/game_settings.h"
#include "game/core/pool_manager.h"

namespace game {

void SpellFireBall::Activate(const GestureData& gesture) {
  Spell::Activate(gesture);
  for (int i = 0; i < FireBallCount; ++i) SpawnFireBall(engine::Random::Global().Range(0.0f, MaxDelay));
}

void SpellFireBall::SpawnFireBall(float delay) {
  constexpr float kLaunchHeight = 1.5f;
  GameSettings* settings = GameSettings::Instance();
  if (!FireBallPrefab || !settings) return;
  FireBall* ball = PoolManager::Spawn(*FireBallPrefab, engine::Vec3{settings->XSpawn.Random(), kLaunchHeight, settings->ZSpawn});
  if (!ball) return;
  // Delay and both damages are filled in before Go, so the ball starts with this rank's values.
  ball->Delay = delay;
  ball->Dammage = Dammage;
  ball->SplashDammage = SplashDammage;
  ball->Go();
}

}  // namespace game

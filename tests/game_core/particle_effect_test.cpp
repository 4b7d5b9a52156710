// A pooled particle effect returns itself to the pool once its particles are gone, every time.
#include <gtest/gtest.h>

#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_updater.h"
#include "game/core/particle_effect.h"
#include "game/core/pool_manager.h"
#include "tests/game_support/game_test_world.h"

namespace {

// Spawns one effect from a dormant template, steps the world until the effect has parked itself,
// then spawns it again to show that the return also works on a reused object. The particles
// advance because a ParticleSystemUpdater is added to the world's Particles phase.
TEST(ParticleEffect, ReturnsToThePoolWhenItsLastParticleIsGoneOnEveryUse) {
  gametest::GameTestWorld w;
  engine::ParticleSystemUpdater updater;
  w.world.AddSystem(engine::FramePhase::Particles, &updater);
  engine::GameObject& prefab = w.Dormant("Hit");
  engine::ParticleSystem& system = prefab.AddComponent<engine::ParticleSystem>();
  // Emission lasts 0.25 s and a particle lives 0.25 s, so the last one is gone after about 0.5 s.
  // The ten steps of 0.125 s below cover 1.25 s.
  system.emission.rateOverTime = 20;
  system.emission.duration = 0.25f;
  system.start.lifetime = 0.25f;
  game::ParticleEffect& original = prefab.AddComponent<game::ParticleEffect>();

  game::ParticleEffect* effect = game::PoolManager::Spawn(original, engine::Vec3{1, 0, 0});
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->ParticleSystem(), effect->gameObject().GetComponent<engine::ParticleSystem>());
  w.Step(10, 0.125f);
  EXPECT_FALSE(effect->gameObject().ActiveSelf());
  EXPECT_EQ(game::PoolManager::ParkedCount("Hit"), 1u);

  game::ParticleEffect* again = game::PoolManager::Spawn(original);
  EXPECT_EQ(again, effect);
  again->ParticleSystem()->Play();
  w.Step(10, 0.125f);
  EXPECT_FALSE(again->gameObject().ActiveSelf());
  EXPECT_EQ(game::PoolManager::ParkedCount("Hit"), 1u) << "returned once, not twice";
  // The updater is a local declared after the world and so destroyed before it; the world must let
  // go of the pointer first.
  w.world.RemoveSystem(&updater);
}

}  // namespace

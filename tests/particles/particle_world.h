#pragma once
// A world with the particle updater in its frame, and particle systems built the way content builds
// them: configured while inactive, then activated (which plays them if they play on activation).
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_updater.h"

namespace engine::test {

// A step that binary fractions hold exactly, so emission times land where the test says.
inline constexpr float kStep = 0.125f;

class ParticleWorld : public ::testing::Test {
 protected:
  ParticleWorld() {
    Random::Global().Seed(7);
    world.AddSystem(FramePhase::Particles, &updater);
  }

  ParticleSystem& MakeSystem(const std::function<void(ParticleSystem&)>& configure) {
    GameObject& o = world.CreateObject("Sparks");
    o.SetActive(false);
    ParticleSystem& ps = o.AddComponent<ParticleSystem>();
    ps.emission.rateOverTime = 0;
    ps.start.lifetime = 10.0f;
    configure(ps);
    o.SetActive(true);
    return ps;
  }

  void Step(int frames = 1, float seconds = kStep) {
    for (int i = 0; i < frames; ++i) world.Step(seconds);
  }

  World world;
  ParticleSystemUpdater updater;
};

}  // namespace engine::test

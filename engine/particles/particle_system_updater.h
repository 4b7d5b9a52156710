#pragma once
// Runs every active particle system of a world once a frame. Add it to the world in
// FramePhase::Particles: world.AddSystem(FramePhase::Particles, &updater).
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/particles/particle_system.h"

namespace engine {

class ParticleSystemUpdater : public FrameSystem {
 public:
  // Simulates each active system of `world` by the frame's scaled time, in activation order.
  void Step(World& world, FramePhase phase) override;

 private:
  // The systems of this step, taken before any runs: a stop callback may activate, deactivate or
  // destroy systems, and weak references read as gone rather than dangle.
  std::vector<Ref<ParticleSystem>> batch_;
};

}  // namespace engine

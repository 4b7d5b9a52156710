#include "engine/particles/particle_system_updater.h"

namespace engine {

void ParticleSystemUpdater::Step(World& world, FramePhase) {
  batch_.clear();
  for (ParticleSystem* system : ParticleSystem::ActiveSystems())
    if (&system->world() == &world) batch_.emplace_back(system);
  const float dt = world.time().deltaTime;
  for (const Ref<ParticleSystem>& ref : batch_) {
    ParticleSystem* system = ref.Get();
    // Deactivated by an earlier system's stop callback this step: it was cleared and stays still.
    if (system && system->gameObject().ActiveInHierarchy()) system->Simulate(dt);
  }
}

}  // namespace engine

#include "game/core/particle_effect.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "game/core/extension.h"

namespace game {

engine::ParticleSystem* ParticleEffect::ParticleSystem() {
  if (engine::ParticleSystem* cached = particleSystem_.Get()) return cached;
  particleSystem_ = gameObject().GetComponent<engine::ParticleSystem>();
  return particleSystem_.Get();
}

void ParticleEffect::OnCreate() {
  engine::ParticleSystem* system = ParticleSystem();
  if (!system) {
    // Such an effect would stay out of the pool for good: say so rather than leak it quietly.
    engine::LogError("{}: ParticleEffect has no ParticleSystem on its object and never returns to the pool",
                     gameObject().Path());
    return;
  }
  // Created once per pooled object, so one subscription serves every reuse.
  onStopped_ = system->Stopped.Listen([this] { Extension::Recycle(*this); });
}

}  // namespace game

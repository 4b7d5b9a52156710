#pragma once
// A pooled particle effect that puts itself back: once its particle system has stopped and its last
// particle is gone, the effect returns to the pool. Spells spawn their hits, explosions, flashes,
// healing and storms from such templates through PoolManager and never return them by hand.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/subscription.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class ParticleEffect : public engine::Component {
 public:
  // The particle system on the same object, looked up at first use; null when it has none.
  engine::ParticleSystem* ParticleSystem();

  void OnCreate() override;

 private:
  engine::Ref<engine::ParticleSystem> particleSystem_;
  engine::Subscription onStopped_;
};

}  // namespace game

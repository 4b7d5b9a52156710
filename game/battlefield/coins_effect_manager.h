#pragma once
// The coin bursts of looted deaths. Coins are particles of one shared particle system, never scene
// objects; the bursts asked for during a frame are queued and emitted together at the end of that
// frame, after every death of the frame's late step, so an area spell's many kills cost one update of
// the particle system. Storage for the queue and the particles is taken when the manager is created.
#include <vector>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/math/math.h"
#include "engine/particles/particle.h"
#include "engine/particles/particle_system.h"
#include "game/core/singleton.h"

namespace game {

class CoinsEffectManager : public Singleton<CoinsEffectManager> {
 public:
  struct SpawnData {
    int Count = 0;
    engine::Vec3 Position;
    float Scale = 1;
  };

  // ---- authored ------------------------------------------------------------------------------------
  engine::Ref<engine::ParticleSystem> _particleSystem;
  // Scaled seconds a coin lives.
  float LifeTime = 1;
  float scaleFactor = 1;

  // Queues a burst of `coins` at `position` (world metres), each coin `scale` x scaleFactor across.
  void Spawn(int coins, engine::Vec3 position, float scale);
  // Emits every queued burst now; the end of the frame calls it.
  void EmitQueued();
  size_t QueuedCount() const { return spawnDataList.size(); }

  void OnCreate() override;
  void OnDestroy() override;

 private:
  // Emission at the end of the frame, after the late step in which deaths happen.
  struct EndOfFrame : engine::FrameSystem {
    CoinsEffectManager* owner = nullptr;
    void Step(engine::World&, engine::FramePhase) override { owner->EmitQueued(); }
  };

  std::vector<SpawnData> spawnDataList;
  // The spray is a look, and how many coins fly depends on the gold a potion adds: drawn from the
  // battle's own random source, a potion would change where the next invaders walk. A stream of its
  // own keeps a seeded battle the same battle whatever the coins.
  engine::Random sprayRandom_;
  std::vector<engine::Particle> particles_;  // scratch: the live coins, then the new ones
  EndOfFrame endOfFrame_;
};

}  // namespace game

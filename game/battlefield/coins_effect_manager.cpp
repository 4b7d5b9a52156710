/*
 * Collects burst requests and turns them into particles in one pass during the Particles phase.
 * That pass reads the live particles into a scratch buffer, appends the new coins and writes the
 * whole set back, so coins already flying survive. The buffer and the system's maxParticles both
 * bound how many coins can be added.
 */
#include "game/battlefield/coins_effect_manager.h"

#include <algorithm>
#include <span>

#include "engine/core/random.h"

namespace game {
namespace {

constexpr size_t kQueuedBurstsReserved = 64;
constexpr float kSideSpeed = 3;       // metres per second, either way along x
constexpr float kMinUpSpeed = 20;     // metres per second, upwards
constexpr float kMaxUpSpeed = 25;

}  // namespace

void CoinsEffectManager::Spawn(int coins, engine::Vec3 position, float scale) {
  spawnDataList.push_back({coins, position, scale});
}

void CoinsEffectManager::EmitQueued() {
  if (spawnDataList.empty()) return;
  engine::ParticleSystem* system = _particleSystem.Get();
  if (!system) {
    // With no particle system the requests are dropped, so the queue cannot grow from frame to
    // frame.
    spawnDataList.clear();
    return;
  }
  const size_t room = static_cast<size_t>(std::max(0, system->emission.maxParticles));
  // The buffer only grows here, which covers a maxParticles raised after creation.
  if (particles_.size() < room) particles_.resize(room);
  size_t count = static_cast<size_t>(system->GetParticles(std::span(particles_)));
  engine::Random& random = sprayRandom_;
  for (const SpawnData& burst : spawnDataList) {
    // Coins beyond the limit are dropped, earlier bursts first served: with room for 100 and 95
    // alive, a burst of 10 adds 5.
    for (int i = 0; i < burst.Count && count < room; ++i) {
      engine::Particle& coin = particles_[count++];
      coin.velocity = {random.Range(-kSideSpeed, kSideSpeed), random.Range(kMinUpSpeed, kMaxUpSpeed), 0};
      coin.startLifetime = LifeTime;
      coin.remainingLifetime = LifeTime;
      // White: the coin's gold is its renderer's tint.
      coin.startColor = engine::Color{1, 1, 1, 1};
      coin.position = burst.Position;
      coin.startSize = burst.Scale * scaleFactor;
    }
  }
  // Passes only the first count entries, since the rest of the buffer is stale scratch.
  system->SetParticles(std::span<const engine::Particle>(particles_.data(), count));
  if (!system->IsPlaying()) system->Play();
  spawnDataList.clear();
}

void CoinsEffectManager::OnCreate() {
  Singleton::OnCreate();
  spawnDataList.reserve(kQueuedBurstsReserved);
  if (engine::ParticleSystem* system = _particleSystem.Get())
    particles_.resize(static_cast<size_t>(std::max(0, system->emission.maxParticles)));
  endOfFrame_.owner = this;
  world().AddSystem(engine::FramePhase::Particles, &endOfFrame_);
}

void CoinsEffectManager::OnDestroy() {
  Singleton::OnDestroy();
  // The registered system is a member of this manager, so it has to be unregistered before the
  // manager goes away.
  world().RemoveSystem(&endOfFrame_);
}

}  // namespace game

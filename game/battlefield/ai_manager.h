#pragma once
// The timed spawner: releases invaders of each configured kind at a random spawn point, at an interval
// that shrinks as the battle goes on. It counts plain scaled time, so a snow storm does not slow it.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/subscription.h"
#include "engine/core/object.h"

namespace game {

class Unit;

class AiManager : public engine::Component {
 public:
  struct SpawnConfig {
    bool Enable = true;
    engine::Ref<Unit> UnitPrefab;
    // Battle seconds before the first release.
    float MinimumTimeOnGame = 0;
    // Seconds between releases at the start, and the shortest interval.
    float SpawnRate = 1;
    float MinSpawnRate = 0.1f;
    // Seconds by which the interval shrinks per second of battle while the kind is active.
    float SpawnRateAccelerate = 0.01f;
    float spawnRate = 0;
    float nextSpawn = 0;
  };

  std::vector<SpawnConfig> SpawnConfigs;

  float gameTime() const { return gameTime_; }

  void NewGame();

  void OnCreate() override;
  void OnUpdate() override;

 private:
  float gameTime_ = 0;
  engine::Subscription onNewGame_;
};

}  // namespace game

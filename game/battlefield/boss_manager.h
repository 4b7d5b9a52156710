#pragma once
// The boss spawner: from each new game, a fixed sequence of bosses, each after its own wait (counted
// from the previous boss's release, the first from the start), at a random spawn point. The battle's
// end stops the sequence.
#include <cstdint>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/subscription.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/core/singleton.h"

namespace game {

class Unit;

class BossManager : public Singleton<BossManager> {
 public:
  struct BossSpawn {
    engine::Ref<Unit> Boss;
    // Seconds of scaled time after the previous boss (the first: after the start).
    int32_t SpawnTime = 0;
  };

  std::vector<BossSpawn> BossSpawns;

  void NewGame();
  void OnGameOver();

  void OnCreate() override;

 private:
  engine::Routine SpawnBosses();

  engine::Subscription onNewGame_;
  engine::Subscription onGameOver_;
};

}  // namespace game

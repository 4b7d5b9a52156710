/*
 * Each configured kind runs its own countdown here: NewGame resets the clock and the countdowns,
 * and OnUpdate spends frame time on them while in PLAY.
 */
#include "game/battlefield/ai_manager.h"

#include <algorithm>

#include "game/battlefield/spawn.h"
#include "game/battlefield/unit.h"
#include "game/core/game_manager.h"

namespace game {

void AiManager::OnCreate() {
  onNewGame_ = GameManager::OnNewGameEvent().Listen([this] { NewGame(); });
  NewGame();
}

void AiManager::NewGame() {
  gameTime_ = 0;
  for (SpawnConfig& config : SpawnConfigs) {
    config.spawnRate = config.SpawnRate;
    config.nextSpawn = 0;
  }
}

void AiManager::OnUpdate() {
  if (GameManager::State() != GameState::PLAY) return;
  const float d = world().time().deltaTime;
  gameTime_ += d;
  for (SpawnConfig& config : SpawnConfigs) {
    if (!config.Enable || config.MinimumTimeOnGame > gameTime_) continue;
    config.nextSpawn -= d;
    // A long frame pays out every release it owes: with spawnRate 0.5 and nextSpawn at -1.2, three
    // pass and 0.3 is left.
    while (config.nextSpawn <= 0) {
      config.nextSpawn += config.spawnRate;
      if (const Unit* prefab = config.UnitPrefab.Get()) Spawn::SpawnRandomly(*prefab);
    }
    config.spawnRate = std::max(config.spawnRate - d * config.SpawnRateAccelerate, config.MinSpawnRate);
  }
}

}  // namespace game

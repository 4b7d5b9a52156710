/*
 * Runs the boss sequence as a single routine: NewGame restarts it, game over stops it, and each
 * release goes through ReleaseInvader with no wave key.
 */
#include "game/battlefield/boss_manager.h"

#include "game/battlefield/invader_release.h"
#include "game/battlefield/spawn.h"
#include "game/battlefield/unit.h"
#include "game/core/game_manager.h"

namespace game {

void BossManager::OnCreate() {
  Singleton::OnCreate();
  onNewGame_ = GameManager::OnNewGameEvent().Listen([this] { NewGame(); });
  onGameOver_ = GameManager::OnGameOverEvent().Listen([this] { OnGameOver(); });
}


void BossManager::NewGame() {
  // A restart begins the sequence again rather than running two at once.
  StopAllRoutines();
  StartRoutine(SpawnBosses());
}

void BossManager::OnGameOver() { StopAllRoutines(); }

engine::Routine BossManager::SpawnBosses() {
  for (size_t i = 0; i < BossSpawns.size(); ++i) {
    co_await engine::Seconds{static_cast<float>(BossSpawns[i].SpawnTime)};
    const Unit* boss = BossSpawns[i].Boss.Get();
    Spawn* point = Spawn::RandomOne();
    // The wait is already spent when a boss is skipped for lack of a prefab or spawn point, so
    // later bosses keep their times.
    if (!boss || !point) continue;
    const engine::Transform& t = point->transform();
    ReleaseInvader(*boss, t.Position(), t.Rotation(), std::nullopt);
  }
}

}  // namespace game

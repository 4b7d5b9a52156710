#include "game/battlefield/unit_manager.h"

#include <vector>

#include "engine/core/world.h"
#include "game/battlefield/guard.h"
#include "game/battlefield/unit.h"
#include "game/core/game_manager.h"
#include "game/core/pool_manager.h"
#include "game/core/tags.h"

namespace game {

void UnitManager::GameOver() {
  // A second game over raised by a death of this pass: the pass itself reaches everything.
  if (cleaningUp_) return;
  cleaningUp_ = true;
  const bool success = GameManager::Hooks().isSuccess && GameManager::Hooks().isSuccess();
  // Listed first: a death may deactivate or activate other objects.
  world().FindAll<Killable>(killables_);
  if (!success)
    if (King* king = King::Instance(); king && king->IsAlive && king->gameObject().ActiveInHierarchy()) king->ForceKill();
  for (Killable* killable : killables_) {
    if (!killable->gameObject().ActiveInHierarchy()) continue;
    // An invader already dead has died once: its die event, loot and wave report must not come twice.
    if (killable->IsAlive && (!success || killable->gameObject().CompareTag(Tags::UNIT))) killable->ForceKill();
  }
  cleaningUp_ = false;
}

void UnitManager::OnCreate() {
  Singleton::OnCreate();
  onGameOver_ = GameManager::OnGameOverEvent().Listen([this] { GameOver(); });
}

void ArmyManager::OnCreate() {
  for (const engine::Ref<Unit>& unit : army)
    if (Unit* u = unit.Get()) PoolManager::Despawn(*u);
}

}  // namespace game

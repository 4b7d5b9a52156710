/*
 * Ends the current battle through idle and raises a new game, choosing the mission in between.
 */
#include "game/ui/battle/next_battle.h"

#include "game/core/game_manager.h"
#include "game/missions/levels_manager.h"

namespace game {

void StartNextBattle(bool again) {
  LevelsManager* missions = LevelsManager::Instance();
  const Level* current = missions ? missions->CurrentLevel() : nullptr;
  // Read before idle is raised, so its listeners cannot change the choice.
  const bool won = current && static_cast<bool>(missions->IsSuccess);
  GameManager::RaiseGameHidle();
  if (!again && won)
    if (Level* next = missions->FindLevel(current->index + 1)) missions->SetCurrentLevel(next);
  GameManager::RaiseNewGame();
}

}  // namespace game

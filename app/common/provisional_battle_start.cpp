/*
 * Raises the new-game event when the options ask for survival or a mission; the mission number
 * only reaches the log.
 */
#include "app/common/provisional_battle_start.h"

#include "engine/core/log.h"
#include "game/core/game_manager.h"

namespace app {

void StartRequestedBattle(const RunOptions& options) {
  if (!options.survival && !options.mission) return;
  if (options.mission)
    engine::LogWarning("--mission {}: this build has no missions yet; the battle runs by survival rules",
                       *options.mission);
  game::GameManager::RaiseNewGame();
}

}  // namespace app

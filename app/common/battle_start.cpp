/*
 * Checks the requested mission or survival against the loaded mission list, selects it, and then
 * enters the battle. Every refusal returns before a level is selected, so a failed call leaves the
 * selection as it was. A mission number wins when the options ask for both.
 */
#include "app/common/battle_start.h"

#include <fmt/format.h>

#include "game/core/game_manager.h"
#include "game/missions/levels_manager.h"
#include "game/ui/menus/straight_to_battle.h"

namespace app {
namespace {

// Takes the highest index, not the number of entries, so the order of the list does not matter. An
// empty list gives 0.
int LastMission(const game::LevelsManager& missions) {
  int last = 0;
  for (const game::Level& level : missions.Levels) last = std::max(last, level.index);
  return last;
}

}  // namespace

bool StartRequestedBattle(const RunOptions& options, std::string& error) {
  if (!options.survival && !options.mission) return true;
  game::LevelsManager* missions = game::LevelsManager::Instance();
  if (!missions) {
    error = "the scenes hold no mission list (LevelsManager)";
    return false;
  }
  if (options.mission) {
    game::Level* level = missions->FindLevel(*options.mission);
    if (!level) {
      error = fmt::format("--mission {}: there is no such mission (missions 1 to {})", *options.mission,
                          LastMission(*missions));
      return false;
    }
    if (!options.unlockAll && !game::LevelsManager::IsLevelUnlocked(*level)) {
      error = fmt::format("--mission {}: the mission is locked; win mission {} first, or pass --unlock-all",
                          *options.mission, *options.mission - 1);
      return false;
    }
    missions->SetCurrentLevel(level);
  } else {
    if (!options.unlockAll && !game::LevelsManager::IsSurvivalUnlocked()) {
      error = fmt::format("--survival: survival opens once mission {} is won; or pass --unlock-all",
                          game::LevelsManager::kMissionOpeningSurvival);
      return false;
    }
    missions->SetCurrentLevelNull();
  }
  // The selection is already made, null for survival, so listeners to the new-game event can read
  // it.
  game::GoStraightToBattle();
  game::GameManager::RaiseNewGame();
  return true;
}

}  // namespace app

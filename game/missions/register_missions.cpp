/*
 * Describes Level and LevelsManager to the registry under the names content uses, and attaches the
 * list check to the manager.
 */
#include "game/missions/register_missions.h"

#include "engine/core/reflection.h"
#include "game/missions/levels_manager.h"
#include "game/missions/mission_list_check.h"

namespace game {

void RegisterMissionsTypes(engine::TypeRegistry& registry) {
  // Only index is required, since the mission's name and so its saved flags derive from it. The
  // quoted names are separate from the C++ members, so renaming a member does not rename its
  // field.
  registry.Record<Level>("Level")
      .Field("index", &Level::index, {.required = true})
      .Field("Gold", &Level::Gold)
      .Field("Exp", &Level::Exp)
      .Field("Kill", &Level::Kill)
      .Field("Score", &Level::Score)
      .Field("Time", &Level::Time)
      .Field("K", &Level::K)
      .Field("S", &Level::S)
      .Field("T", &Level::T)
      .Field("Rewards", &Level::Rewards)
      .Field("IsBossLevel", &Level::IsBossLevel)
      .Field("AllowDynamicsWaves", &Level::AllowDynamicsWaves)
      .Field("SpecialWaves", &Level::SpecialWaves);
  registry.Component<LevelsManager>("LevelsManager")
      .Field("Levels", &LevelsManager::Levels)
      .Operation("SetCurrentLevelNull", &LevelsManager::SetCurrentLevelNull)
      .Operation("Failed", &LevelsManager::Failed)
      .Operation("Success", &LevelsManager::Success)
      .Check(CheckMissionList);
}

}  // namespace game

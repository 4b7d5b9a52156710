/*
 * Walks the missions in list order and returns the first fault found, or nothing when the list can
 * be played. For each mission it tests the number, then the goal, then the scripted waves. Field
 * paths use positions counted from zero, while messages use the mission's own number.
 */
#include "game/missions/mission_list_check.h"

#include <fmt/format.h>

#include <set>

#include "game/battlefield/unit.h"
#include "game/missions/levels_manager.h"

namespace game {
namespace {

// The goal that applies, by the same rule as the quest made from it.
std::optional<engine::TypeInfo::Fault> CheckGoal(const Level& level, size_t at) {
  const char* field = "Kill";
  int32_t goal = level.Kill;
  // K outranks S, and S outranks T. With K unset, S and T both set and Score 0, the third mission
  // is reported at "Levels[2].Score", whatever its Time holds.
  if (!level.K && level.S) field = "Score", goal = level.Score;
  else if (!level.K && level.T) field = "Time", goal = level.Time;
  if (goal >= 1) return std::nullopt;
  return engine::TypeInfo::Fault{fmt::format("Levels[{}].{}", at, field),
                                 fmt::format("mission {}: its goal must be at least 1, got {}", level.index, goal)};
}

}  // namespace

std::optional<engine::TypeInfo::Fault> CheckMissionList(const LevelsManager& missions) {
  if (missions.Levels.empty()) return engine::TypeInfo::Fault{"Levels", "lists no mission"};
  std::set<int32_t> numbers;
  for (size_t i = 0; i < missions.Levels.size(); ++i) {
    const Level& level = missions.Levels[i];
    // insert reports false for a number already seen, so numbers 1, 2, 1 put the fault on
    // Levels[2], the later entry.
    if (!numbers.insert(level.index).second)
      return engine::TypeInfo::Fault{fmt::format("Levels[{}].index", i),
                                     fmt::format("mission {} is listed twice", level.index)};
    if (auto fault = CheckGoal(level, i)) return fault;
    for (size_t w = 0; w < level.SpecialWaves.size(); ++w) {
      const UnitStack& wave = level.SpecialWaves[w];
      const std::string field = fmt::format("Levels[{}].SpecialWaves[{}]", i, w);
      if (!wave.Unit)
        return engine::TypeInfo::Fault{field + ".Unit", fmt::format("mission {}: names no invader", level.index)};
      if (wave.Count < 1)
        return engine::TypeInfo::Fault{field + ".Count",
                                       fmt::format("mission {}: a wave brings at least 1 invader, got {}", level.index, wave.Count)};
    }
  }
  return std::nullopt;
}

}  // namespace game

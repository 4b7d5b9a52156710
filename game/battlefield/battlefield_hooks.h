#pragma once
// What the battlefield asks of the parts of the game that come after it: the player's battle tally,
// the mission manager, the player's level, the wave manager and the boss life bar. Each hook is filled by the class that owns the answer when
// it is created. An empty hook means that part is not in the scene (or not in this build) and the call
// does nothing, so a battle runs without it instead of failing.
#include <functional>
#include <optional>
#include <vector>

#include "game/battlefield/unit_stack.h"

namespace game {

struct Loot;
class Giant;

// The running mission as the wave manager sees it.
struct MissionWaves {
  int index = 0;
  const std::vector<UnitStack>* specialWaves = nullptr;
  bool allowDynamicsWaves = true;
};

struct BattlefieldHooks {
  // The player: credits a kill's loot with the battle's potion multipliers (its AddScore).
  std::function<void(const Loot& loot)> addScore;
  // The wave manager: an invader of the wave under that key died (its OnUnitDie).
  std::function<void(int waveIndex)> onUnitDie;
  // The wave manager: its clock's Speed changes by `delta` (a snow storm lowers it while it lasts).
  std::function<void(float delta)> addWaveSpeed;
  // The mission manager: the running mission, or empty in survival. Empty hook: survival.
  std::function<std::optional<MissionWaves>()> currentMission;
  // The player's level (1 to 100), which sets how hard a survival battle starts. Empty hook: level 1.
  std::function<int()> playerLevel;
  // The boss life bar: comes in after `seconds`; shows a giant's life; goes away.
  std::function<void(float seconds)> bossGoInDelayed;
  std::function<void(Giant& giant)> bossTakeDammage;
  std::function<void()> bossClear;
};

}  // namespace game

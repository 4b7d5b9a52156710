#pragma once
// A mission: its goal (kill, score or time), the reward for its first completion, whether it is a
// boss mission, and how its waves are made. Its name is its number in decimal, which keys its saved
// stars, unlocked and rewarded flags and its title.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/battlefield/unit_stack.h"
#include "engine/core/object.h"
#include "game/progression/items/item.h"
#include "game/progression/quests/quest.h"

namespace game {

struct Level {
  int32_t Gold = 0;
  int32_t Exp = 0;
  int32_t Kill = 0;
  int32_t Score = 0;
  // Seconds.
  int32_t Time = 0;
  // Which goal applies: the first set of K, S, T; a kill goal when none is.
  bool K = false;
  bool S = false;
  bool T = false;
  // Items of the first-completion reward.
  std::vector<engine::Ref<Item>> Rewards;
  bool IsBossLevel = false;
  bool AllowDynamicsWaves = true;
  std::vector<UnitStack> SpecialWaves;
  int32_t index = 0;

  std::string name() const { return std::to_string(index); }
  // Made on first use and kept for the rest of the run.
  game::Quest& Quest() const;

 private:
  std::unique_ptr<game::Quest> InitQuest() const;
  mutable std::shared_ptr<game::Quest> _quest;
};

}  // namespace game

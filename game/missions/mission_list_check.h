#pragma once
// What a mission list must hold to be played: at least one mission, each number once, a goal of at
// least 1 for the goal that applies (a goal of 0 is met at once and pays the reward for nothing), and
// scripted waves that each bring at least one invader of a named kind. Checked when the scene loads,
// so a faulty list is a content error naming the mission and its field rather than a battle won at
// its first frame.
#include <optional>

#include "engine/core/reflection.h"

namespace game {

class LevelsManager;

std::optional<engine::TypeInfo::Fault> CheckMissionList(const LevelsManager& missions);

}  // namespace game

#pragma once
// The texts the battle's screens compose at run time, by their key in the texts table
// (content/texts/battle.json), the mission quests' descriptions among them. Every key they ask for is
// listed in kBattleTexts with the arguments the code gives it; BattleText takes only a listed key (any
// other fails to compile), and once the scenes have loaded CheckBattleTexts holds the list against the
// loaded table, so a missing text or a placeholder of no argument is a load error, never a bracketed
// key or a placeholder on screen.
#include <array>
#include <string>
#include <string_view>

#include "engine/ui/text_table.h"
#include "game/progression/quests/quest.h"

namespace engine {
class World;
}

namespace game {

inline constexpr std::array<engine::TextNeed, 15> kBattleTexts = {{
    {"ScoreGoalFormat", 2},  {"KillGoalFormat", 2},     {"ClockFormat", 2},        {"GoldWonFormat", 1},
    {"BestScoreFormat", 1},  {"LevelFormat", 1},        {"LevelMax", 0},           {"ExperienceFormat", 2},
    {"RewardTitle", 0},      {"GoldRewarded", 0},       {"ExperienceRewarded", 0}, {"ExtraBonusTitle", 0},
    {"ExtraBonusDescription", 0}, {"TapToContinue", 0}, {"AlertOk", 0},
}};

using BattleTextKey = engine::ListedTextKey<kBattleTexts>;

// The text of `key` from the current texts table.
std::string BattleText(BattleTextKey key);

// When `world` holds any of the battle's screens: throws engine::ContentError naming the file and the
// key of a text of kBattleTexts or kQuestTexts that the current table lacks or cannot compose with the
// arguments the code gives it.
void CheckBattleTexts(const engine::World& world);

}  // namespace game

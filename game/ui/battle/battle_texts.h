#pragma once
// The texts the battle's screens compose at run time, by their key in the texts table
// (content/texts/battle.json). Every key the screens ask for is listed in kBattleTextKeys, which the
// content's check holds against the loaded table, so a missing text is a load error and never a
// bracketed key on screen.
#include <array>
#include <string>
#include <string_view>

namespace game {

inline constexpr std::array<std::string_view, 15> kBattleTextKeys = {
    "ScoreGoalFormat", "KillGoalFormat",   "ClockFormat",        "GoldWonFormat",  "BestScoreFormat",
    "LevelFormat",     "LevelMax",         "ExperienceFormat",   "RewardTitle",    "GoldRewarded",
    "ExperienceRewarded", "ExtraBonusTitle", "ExtraBonusDescription", "TapToContinue", "AlertOk"};

// The text of `key` from the current texts table.
std::string BattleText(std::string_view key);

}  // namespace game

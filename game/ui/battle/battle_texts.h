#pragma once
// The texts the battle's screens compose at run time, by their key in the texts table
// (content/texts/battle.json), the mission quests' descriptions among them. Every key the screens and
// the quests ask for is listed in kBattleTextKeys, which the
// content's check holds against the loaded table, so a missing text is a load error and never a
// bracketed key on screen.
#include <array>
#include <string>
#include <string_view>

namespace game {

inline constexpr std::array<std::string_view, 19> kBattleTextKeys = {
    "ScoreGoalFormat", "KillGoalFormat",   "ClockFormat",        "GoldWonFormat",  "BestScoreFormat",
    "LevelFormat",     "LevelMax",         "ExperienceFormat",   "RewardTitle",    "GoldRewarded",
    "ExperienceRewarded", "ExtraBonusTitle", "ExtraBonusDescription", "TapToContinue", "AlertOk",
    "QuestScore",      "QuestKill",        "QuestSurviveMinutes", "QuestSurviveSeconds"};

// The text of `key` from the current texts table.
std::string BattleText(std::string_view key);

}  // namespace game

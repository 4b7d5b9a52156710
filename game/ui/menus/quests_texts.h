#pragma once
// The texts the quests screen composes, by their key in the texts table (content/texts/quests.json).
// kQuestsScreenTexts lists them all with the arguments each is given; the menus hold the list against
// the table once the scenes have loaded (menu_texts.h).
#include <array>
#include <string_view>

#include "engine/ui/text_table.h"

namespace game {

inline constexpr std::string_view kQuestStepsFormat = "QuestStepsFormat";
inline constexpr std::string_view kQuestRewardFormat = "QuestRewardFormat";
inline constexpr std::string_view kQuestCounterFormat = "QuestCounterFormat";
inline constexpr std::string_view kQuestTimeFormat = "QuestTimeFormat";
inline constexpr std::string_view kQuestTimeWithDaysFormat = "QuestTimeWithDaysFormat";
inline constexpr std::string_view kQuestCounterFinished = "QuestCounterFinished";
inline constexpr std::string_view kQuestRewardFinished = "QuestRewardFinished";
inline constexpr std::string_view kQuestRewardTitle = "QuestRewardTitle";
inline constexpr std::string_view kQuestRewardDescription = "QuestRewardDescription";

inline constexpr std::array<engine::TextNeed, 9> kQuestsScreenTexts = {{{kQuestStepsFormat, 2},
                                                                        {kQuestRewardFormat, 1},
                                                                        {kQuestCounterFormat, 2},
                                                                        {kQuestTimeFormat, 3},
                                                                        {kQuestTimeWithDaysFormat, 4},
                                                                        {kQuestCounterFinished, 0},
                                                                        {kQuestRewardFinished, 0},
                                                                        {kQuestRewardTitle, 0},
                                                                        {kQuestRewardDescription, 0}}};

}  // namespace game

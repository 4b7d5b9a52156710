#pragma once
// The texts the continuous quests compose, by their key in the texts table (content/texts/quests.json).
// kContinuousQuestTexts lists them all with the arguments each is given; the menus hold the list
// against the table once the scenes have loaded (game/ui/menus/menu_texts.h).
#include <array>
#include <string_view>

#include "engine/ui/text_table.h"

namespace game {

inline constexpr std::string_view kDurationHoursAndMinutes = "QuestDurationHoursAndMinutes";
inline constexpr std::string_view kDurationHours = "QuestDurationHours";
inline constexpr std::string_view kDurationMinutes = "QuestDurationMinutes";
inline constexpr std::string_view kDurationSeconds = "QuestDurationSeconds";

inline constexpr std::array<engine::TextNeed, 4> kContinuousQuestTexts = {
    {{kDurationHoursAndMinutes, 2}, {kDurationHours, 1}, {kDurationMinutes, 1}, {kDurationSeconds, 1}}};

}  // namespace game

#pragma once
// The texts the continuous quests compose, by their key in the texts table (content/texts/quests.json).
// kQuestTextKeys lists them all, so a test holds the shipped table to them.
#include <array>
#include <string_view>

namespace game {

inline constexpr std::string_view kDurationHoursAndMinutes = "QuestDurationHoursAndMinutes";
inline constexpr std::string_view kDurationHours = "QuestDurationHours";
inline constexpr std::string_view kDurationMinutes = "QuestDurationMinutes";
inline constexpr std::string_view kDurationSeconds = "QuestDurationSeconds";

inline constexpr std::array<std::string_view, 4> kQuestTextKeys = {kDurationHoursAndMinutes, kDurationHours,
                                                                   kDurationMinutes, kDurationSeconds};

}  // namespace game

#pragma once
// The texts the quests screen composes, by their key in the texts table (content/texts/quests.json).
// kQuestsScreenTextKeys lists them all, so a test holds the shipped table to them.
#include <array>
#include <string_view>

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

inline constexpr std::array<std::string_view, 9> kQuestsScreenTextKeys = {
    kQuestStepsFormat,     kQuestRewardFormat, kQuestCounterFormat,     kQuestTimeFormat,       kQuestTimeWithDaysFormat,
    kQuestCounterFinished, kQuestRewardFinished, kQuestRewardTitle, kQuestRewardDescription};

}  // namespace game

/*
 * Works out how far a quest has come by taking its claimed-step count, picking that step and
 * comparing its target with a lifetime figure. The base class does this through virtual calls, so
 * the kill and battle kinds supply only their progress number, and the duration kind its wording
 * as well. The level kind makes its steps by formula and measures progress in experience, which is
 * why it overrides every virtual answer but Text.
 */
#include "game/progression/quests/continuous_quest.h"

#include <algorithm>
#include <limits>

#include "engine/core/content_error.h"
#include "engine/ui/composite_format.h"
#include "engine/ui/text_table.h"
#include "game/progression/player/player.h"
#include "game/progression/player/stats_manager.h"
#include "game/progression/quests/quest_texts.h"
#include "game/progression/quests/quests_manager.h"

namespace game {
namespace {

PlayerStats LifetimeStats() {
  const StatsManager* stats = StatsManager::Instance();
  return stats ? stats->Stats : PlayerStats{};
}

// The player's level record; a fresh level 1 when the world has no player.
VellPlayerLevel PlayerLevel() {
  const Player* player = Player::Instance();
  return player ? player->Experience : VellPlayerLevel{};
}

std::string WithTarget(const std::string& format, uint64_t target) {
  return engine::FormatComposite(format, {static_cast<int64_t>(target)});
}

}  // namespace

// ---- ContinuousQuest --------------------------------------------------------------------------------

int ContinuousQuest::Step() const { return QuestsManager::GetCurrentStep(*this); }

float ContinuousQuest::FillAmount() const {
  const std::optional<ContinuousQuestStep> step = CurrentQuestStep();
  if (!step) return 0;
  // Relies on the targets above 0 that Validate demands, or this would divide by zero; 30 kills
  // towards 50 give 0.6.
  return static_cast<float>(static_cast<double>(CurrentProgression()) / static_cast<double>(step->Target()));
}

uint64_t ContinuousQuest::CurrentProgression() const { return 0; }

int ContinuousQuest::StepsCount() const { return static_cast<int>(Steps.size()); }

std::string ContinuousQuest::Text() const {
  const std::optional<ContinuousQuestStep> step = CurrentQuestStep();
  return step ? WithTarget(TextRatioFormat, step->Target()) : std::string();
}

std::string ContinuousQuest::LastText() const {
  return Steps.empty() ? std::string() : WithTarget(TextRatioFormat, Steps.back().Target());
}

std::optional<ContinuousQuestStep> ContinuousQuest::CurrentQuestStep() const {
  const int step = Step();
  // The claimed count is also the index of the next step: with three steps, a count of 2 picks the
  // last and 3 picks none.
  if (step >= static_cast<int>(Steps.size())) return std::nullopt;
  return Steps[static_cast<size_t>(step)];
}

uint64_t ContinuousQuest::CurrentQuestStepTarget() const {
  const std::optional<ContinuousQuestStep> step = CurrentQuestStep();
  return step ? step->Target() : 0;
}

bool ContinuousQuest::IsReached() const {
  const std::optional<ContinuousQuestStep> step = CurrentQuestStep();
  // With every step claimed there is no current step, and the answer is false rather than true.
  return step && CurrentProgression() >= step->Target();
}

void ContinuousQuest::Validate() const {
  if (Steps.empty()) throw engine::FieldError("Steps: expected at least one step");
  // Starting from 0 makes the first target at least 1. Targets 10, 25, 25 are refused at index 2,
  // since 25 is not more than 25.
  uint64_t previous = 0;
  for (size_t i = 0; i < Steps.size(); ++i) {
    if (Steps[i].Target() <= previous)
      throw engine::FieldError(fmt::format("Steps[{}].Target: expected more than {}, got {}", i, previous, Steps[i].Target()));
    if (Steps[i].Gold < 0) throw engine::FieldError(fmt::format("Steps[{}].Gold: expected 0 or more, got {}", i, Steps[i].Gold));
    previous = Steps[i].Target();
  }
}

// ---- the kinds ----------------------------------------------------------------------------------------

uint64_t KillsQuest::CurrentProgression() const { return LifetimeStats().Kills; }

uint64_t PlayCountQuest::CurrentProgression() const { return LifetimeStats().PlayedGames; }

uint64_t PlayDurationQuest::CurrentProgression() const { return LifetimeStats().TotalPlayedTime; }

std::string PlayDurationQuest::Text() const {
  const std::optional<ContinuousQuestStep> step = CurrentQuestStep();
  return step ? engine::FormatComposite(TextRatioFormat, {DurationText(step->Target())}) : std::string();
}

std::string PlayDurationQuest::LastText() const {
  return Steps.empty() ? std::string() : engine::FormatComposite(TextRatioFormat, {DurationText(Steps.back().Target())});
}

std::string PlayDurationQuest::DurationText(uint64_t seconds) {
  // For example, 3725 seconds give 1 hour and 2 minutes with the 5 seconds dropped, 3605 give the
  // hour alone, and 93784, more than a day, give 2 hours and 3 minutes.
  const auto hours = static_cast<int64_t>(seconds / 3600 % 24);
  const auto minutes = static_cast<int64_t>(seconds / 60 % 60);
  const auto secs = static_cast<int64_t>(seconds % 60);
  using engine::FormatComposite;
  using engine::TextTable;
  if (hours > 0 && minutes > 0) return FormatComposite(TextTable::Lookup(kDurationHoursAndMinutes), {hours, minutes});
  if (hours > 0) return FormatComposite(TextTable::Lookup(kDurationHours), {hours});
  if (minutes > 0) return FormatComposite(TextTable::Lookup(kDurationMinutes), {minutes});
  if (secs > 0) return FormatComposite(TextTable::Lookup(kDurationSeconds), {secs});
  return {};
}

float LevelsQuest::FillAmount() const {
  // Has to come first: a level-up pays its cost out of CurrExp, so once the level is reached
  // CurrExp no longer measures this step.
  if (IsReached()) return 1;
  const VellPlayerLevel level = PlayerLevel();
  // With no claims the step asks for level 2, which costs the 100 of level 1, so 40 experience
  // give 0.4.
  const int32_t needed = level.ExpLeftForLevel(Step() + 1);
  return needed > 0 ? static_cast<float>(level.CurrExp) / static_cast<float>(needed) : 0.0f;
}

uint64_t LevelsQuest::CurrentProgression() const {
  const VellPlayerLevel level = PlayerLevel();
  const int k = Step();
  // Once the level is reached the full cost is reported, so progress equals CurrentQuestStepTarget
  // however little CurrExp is left.
  const int32_t progress = level.Level < TargetLevel(k) ? level.CurrExp : level.ExpLeftForLevel(k + 1);
  return static_cast<uint64_t>(std::max(progress, 0));
}

int LevelsQuest::StepsCount() const { return PlayerLevel().MaxLevel; }

std::string LevelsQuest::LastText() const { return WithTarget(TextRatioFormat, static_cast<uint64_t>(TargetLevel(Step()))); }

// Yields a step whatever the count, so this quest never runs out. The step's target is a level
// number, which the inherited Text prints, while CurrentQuestStepTarget is in experience. Three
// claims give level 5 and 400 gold.
std::optional<ContinuousQuestStep> LevelsQuest::CurrentQuestStep() const {
  const int k = Step();
  ContinuousQuestStep step;
  step.SetTarget(static_cast<uint64_t>(TargetLevel(k)));
  step.Gold = static_cast<int32_t>(std::min<int64_t>(int64_t{100} * k + 100, std::numeric_limits<int32_t>::max()));
  return step;
}

uint64_t LevelsQuest::CurrentQuestStepTarget() const {
  return static_cast<uint64_t>(std::max(PlayerLevel().ExpLeftForLevel(Step() + 1), 0));
}

// Compares levels, because the base test would hold experience against a level number: 2
// experience would already pass for level 2.
bool LevelsQuest::IsReached() const { return PlayerLevel().Level >= TargetLevel(Step()); }

// Its steps are made from the level reached, never read: none need be authored.
void LevelsQuest::Validate() const {}

}  // namespace game

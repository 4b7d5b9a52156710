#pragma once
// ===== Continuous quests ==========================================================================
// Long goals across every battle: lifetime kills, battles played, time played, player levels. A quest
// is a data asset of the "Quests" folder with an ordered list of steps, each a target and a gold
// reward; the number of steps already claimed is saved per quest ("QuestStep_{name}", through
// QuestsManager). Progress is never counted here: every read derives it from the lifetime statistics
// (StatsManager) or the player level (Player), so a quest always agrees with what those hold.
//
// Owns: its authored steps and texts. May call: the saved state (its claimed steps), the statistics
// and the player level of the running world (none there reads as no progress). Main thread only.
// ===================================================================================================
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/data_asset.h"
#include "engine/core/field_codecs.h"

namespace engine {
class TypeRegistry;
}

namespace game {

struct ContinuousQuestStep {
  // The reward in gold.
  int32_t Gold = 0;

  uint64_t Target() const { return target; }
  void SetTarget(uint64_t value) { target = value; }

 private:
  friend void RegisterQuestTypes(engine::TypeRegistry&);
  // The progress to reach: kills, battles or seconds, as the quest's kind counts.
  uint64_t target = 0;
};

class ContinuousQuest : public engine::DataAsset {
 public:
  enum class FillTextFormatEnum { DEFAULT = 0, TIME = 1 };

  // Authored, as texts of the table (the asset names their keys).
  std::string Title;
  // "{0}" is the step's target, or its duration text for a quest of time played.
  std::string TextRatioFormat;
  // How the quests screen writes the progress counter: "12/100" or a duration "01:02:05".
  FillTextFormatEnum FillTextFormat = FillTextFormatEnum::DEFAULT;

  // ---- in the order of their virtual slots -------------------------------------------------------
  // Progress over the current step's target (above 1 past it); 0 without a current step.
  virtual float FillAmount() const;
  virtual uint64_t CurrentProgression() const;
  virtual int StepsCount() const;
  // The goal of the current step; empty without one.
  virtual std::string Text() const;
  // The goal of the last step, for a finished quest.
  virtual std::string LastText() const;
  // The step to claim next; none once every step is claimed.
  virtual std::optional<ContinuousQuestStep> CurrentQuestStep() const;
  // 0 without a current step.
  virtual uint64_t CurrentQuestStepTarget() const;
  virtual bool IsReached() const;

  // Steps claimed so far, as saved.
  int Step() const;

  // At least one step, targets above 0 and rising, no negative gold: a step that could never be
  // reached, or one already reached by its predecessor, is a mistake of the content.
  void Validate() const override;

  // Authoring the steps from code (tests, tools).
  void SetSteps(std::vector<ContinuousQuestStep> steps) { Steps = std::move(steps); }

 protected:
  std::vector<ContinuousQuestStep> Steps;

 private:
  friend void RegisterQuestTypes(engine::TypeRegistry&);
};

// Lifetime kills with loot.
class KillsQuest : public ContinuousQuest {
 public:
  uint64_t CurrentProgression() const override;
};

// Battles played.
class PlayCountQuest : public ContinuousQuest {
 public:
  uint64_t CurrentProgression() const override;
};

// Whole seconds played; the goal names its target as a duration ("1 hours and 30 minutes").
class PlayDurationQuest : public ContinuousQuest {
 public:
  uint64_t CurrentProgression() const override;
  std::string Text() const override;
  std::string LastText() const override;

  // The duration text of a target: hours of the day (whole days are not shown) and minutes, else
  // minutes alone, else seconds alone; the smaller parts are dropped. Empty for 0.
  static std::string DurationText(uint64_t seconds);
};

// The player level, one level at a time for ever: after k claims the quest asks for level k + 2 and
// pays 100 x (k + 1) gold. Its progress is the experience gathered towards that level, out of what the
// level before it asks; the authored steps are not read.
class LevelsQuest : public ContinuousQuest {
 public:
  float FillAmount() const override;
  uint64_t CurrentProgression() const override;
  int StepsCount() const override;
  std::string LastText() const override;
  std::optional<ContinuousQuestStep> CurrentQuestStep() const override;
  uint64_t CurrentQuestStepTarget() const override;
  bool IsReached() const override;
  void Validate() const override;

  // The level step k asks for.
  static int32_t TargetLevel(int step) { return step + 2; }
};

}  // namespace game

template <>
struct engine::EnumNames<game::ContinuousQuest::FillTextFormatEnum> {
  static constexpr std::pair<const char*, game::ContinuousQuest::FillTextFormatEnum> values[] = {
      {"DEFAULT", game::ContinuousQuest::FillTextFormatEnum::DEFAULT},
      {"TIME", game::ContinuousQuest::FillTextFormatEnum::TIME},
  };
};

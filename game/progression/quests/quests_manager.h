#pragma once
// The manager of the continuous quests: which quests there are (the authored list, or every quest of
// the "Quests" folder), how many steps of each the player has claimed, and the claim itself, which
// pays the step's gold and saves the next step.
//
// May call: the saved state, the item manager (gold). Must not: pay a step that is not reached (the
// quests screen claims only those), or count progress (the quests derive it). Main thread only.
#include <vector>

#include "engine/core/object.h"
#include "game/core/serialized_singleton.h"
#include "game/progression/quests/continuous_quest.h"

namespace game {

class QuestsManager : public SerializedSingleton<QuestsManager> {
 public:
  // The authored list when set, otherwise every continuous quest of the "Quests" folder.
  std::vector<ContinuousQuest*> Quests() const;
  // Steps of the quest claimed so far ("QuestStep_{name}"); a damaged negative count reads as 0.
  static int GetCurrentStep(const ContinuousQuest& quest);
  // Pays the current step's gold and moves the quest to its next step. Nothing for a finished quest.
  void Reward(const ContinuousQuest& quest);
  // Some quest has a current step that is reached: a reward waits on the quests screen.
  bool AnyReached() const;

 private:
  friend void RegisterQuestTypes(engine::TypeRegistry&);
  std::vector<engine::Ref<ContinuousQuest>> quests;
};

}  // namespace game

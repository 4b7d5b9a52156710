#pragma once
// ===== Quests screen: one row ======================================================================
// One continuous quest on the quests screen: its title, which step of how many, the step's goal, a
// bar and a counter that grow from nothing to the progress in one second (ticking), and the step's
// gold. A reached step shows "ReachState" and a press claims it: the reward panel announces the gold,
// and once it has gone the quest pays and moves on, and the row shows the next step (or the finished
// state: a full bar, "-", "..." and the last goal).
//
// May call: the quests manager, the reward panel, the audio manager's ticks. Main thread only.
// ===================================================================================================
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

class ContinuousQuest;

class UiQuestRow : public engine::Component {
 public:
  static constexpr const char* PROGRESS_STATE = "ProgressState";
  static constexpr const char* END_STATE = "EndState";
  static constexpr const char* REACH_STATE = "ReachState";

  // Authored.
  engine::Ref<engine::Text> TitleText;
  engine::Ref<engine::Text> MainText;
  engine::Ref<engine::Text> FillText;
  engine::Ref<engine::Text> RewardText;
  engine::Ref<engine::Text> StepsText;
  engine::Ref<engine::Image> FillImage;
  std::string GoldIcon;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::GameObject> Reward;

  // The quest shown; the content library owns it.
  const ContinuousQuest* quest = nullptr;

  // Shows `nquest`, or the quest already shown when null.
  void Refresh(const ContinuousQuest* nquest = nullptr);
  // The row's button: claims a reached step; nothing otherwise.
  void Clic();
  // The counter for a progress of `current` (truncated to a whole number, never below 0).
  void SetFillText(float current);
  // Whether the fill animation runs.
  bool Filling() const;

 private:
  engine::Routine FillProgress();
  void SetTrigger(const char* trigger);

  engine::RoutineHandle filling_;
};

}  // namespace game

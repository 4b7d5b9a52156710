#pragma once
// ===== Quests screen ================================================================================
// The list of continuous quests, rebuilt each time the screen comes in: the quests with a reward
// waiting first, then those under way, then the finished ones, each group by the quest's name. Going
// out silences the rows' ticks; once out, the main menu refreshes its alerts, so the quest alert goes
// once no reward waits.
//
// May call: the quests manager, the rows, the audio manager, the main menu's alerts. Main thread only.
// ===================================================================================================
#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "game/ui/battle/ui_panel.h"

namespace game {

class ContinuousQuest;

class UiQuestsPanel : public UiPanel<UiQuestsPanel> {
 public:
  // Authored: the row template, and the rows' parent inside the panel's scroll view.
  engine::Ref<engine::GameObject> UiQuestRowPrefab;
  engine::Ref<engine::GameObject> Content;

  void GoIn() override;
  void GoOut() override;
  void OutEvent() override;

  void RefreshQuests();
  void AddRows(const std::vector<const ContinuousQuest*>& quests);
};

}  // namespace game

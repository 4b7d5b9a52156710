/*
 * Lists the continuous quests and pays out their steps. The count of claimed steps is kept in the
 * saved state under the quest's name, so a renamed quest would start again from step 0.
 */
#include "game/progression/quests/quests_manager.h"

#include <algorithm>

#include "engine/core/content_library.h"
#include "game/progression/items/item_manager.h"
#include "game/saved_state/vell_player_prefs.h"

namespace game {
namespace {
constexpr const char* kQuestsFolder = "Quests";
}

std::vector<ContinuousQuest*> QuestsManager::Quests() const {
  std::vector<ContinuousQuest*> out;
  if (!quests.empty()) {
    // References that resolve to nothing are skipped. A list that has entries does not fall back
    // to the folder, even when none of them resolves.
    for (const engine::Ref<ContinuousQuest>& quest : quests)
      if (ContinuousQuest* q = quest.Get()) out.push_back(q);
    return out;
  }
  if (const engine::ContentLibrary* content = engine::ContentLibrary::Current()) content->LoadAll(kQuestsFolder, out);
  return out;
}

int QuestsManager::GetCurrentStep(const ContinuousQuest& quest) {
  return std::max(VellPlayerPrefs::GetQuestStep(quest.name), 0);
}

void QuestsManager::Reward(const ContinuousQuest& quest) {
  const std::optional<ContinuousQuestStep> step = quest.CurrentQuestStep();
  if (!step) return;
  if (ItemManager* items = ItemManager::Instance()) items->ChangeGold(step->Gold);
  // Builds on the clamped count, so a stored -3 moves to 1.
  VellPlayerPrefs::SetQuestStep(quest.name, GetCurrentStep(quest) + 1);
}

bool QuestsManager::AnyReached() const {
  const std::vector<ContinuousQuest*> all = Quests();
  return std::any_of(all.begin(), all.end(), [](const ContinuousQuest* q) { return q->IsReached(); });
}

}  // namespace game

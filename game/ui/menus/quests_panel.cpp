/*
 * Builds the quest list from scratch and tidies up when the panel leaves. GoIn runs the base panel
 * and then RefreshQuests, which empties Content, sorts pointers to the manager's quests and hands
 * them to AddRows for one row each. Leaving comes in two steps: GoOut stops the ticks, and
 * OutEvent has the main menu work out its alerts again.
 */
#include "game/ui/menus/quests_panel.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/core/extension.h"
#include "game/progression/quests/quests_manager.h"
#include "game/services/audio_manager.h"
#include "game/ui/menus/quests_row.h"
#include "game/ui/menus/ui_hidle_panel.h"

namespace game {
namespace {

// 0: a reward waits; 1: under way; 2: finished.
int Group(const ContinuousQuest& quest) {
  // The reached test comes first because a reached quest still has a current step and would
  // otherwise count as under way.
  if (quest.IsReached()) return 0;
  return quest.CurrentQuestStep() ? 1 : 2;
}

}  // namespace

void UiQuestsPanel::GoIn() {
  UiPanel<UiQuestsPanel>::GoIn();
  RefreshQuests();
}

void UiQuestsPanel::RefreshQuests() {
  engine::GameObject* content = Content.Get();
  if (!content) return;
  Extension::DestroyChildren(content->transform());
  std::vector<const ContinuousQuest*> ordered;
  if (const QuestsManager* quests = QuestsManager::Instance())
    for (const ContinuousQuest* quest : quests->Quests()) ordered.push_back(quest);
  // The name only decides inside a group: a finished "A" still comes after an under way "B".
  std::stable_sort(ordered.begin(), ordered.end(), [](const ContinuousQuest* a, const ContinuousQuest* b) {
    const int ga = Group(*a), gb = Group(*b);
    return ga != gb ? ga < gb : a->name < b->name;
  });
  AddRows(ordered);
  // Climbs from the parent of Content and stops at the nearest scroll view, so one further up
  // keeps its position.
  for (engine::Transform* t = content->transform().Parent(); t; t = t->Parent())
    if (auto* view = t->gameObject().GetComponent<engine::ScrollRect>()) {
      Extension::ScrollToTop(*view);
      break;
    }
}

void UiQuestsPanel::AddRows(const std::vector<const ContinuousQuest*>& quests) {
  const engine::GameObject* prefab = UiQuestRowPrefab.Get();
  engine::GameObject* content = Content.Get();
  if (!prefab || !content) return;
  for (const ContinuousQuest* quest : quests) {
    engine::GameObject& row = world().Instantiate(*prefab, &content->transform());
    if (UiQuestRow* r = row.GetComponent<UiQuestRow>()) r->Refresh(quest);
  }
}

void UiQuestsPanel::GoOut() {
  UiPanel<UiQuestsPanel>::GoOut();
  if (AudioManager* audio = AudioManager::Instance()) audio->StopTicks(false);
}

void UiQuestsPanel::OutEvent() {
  UiPanel<UiQuestsPanel>::OutEvent();
  // The quest alert goes once no reward waits.
  if (UiHidlePanel* menu = UiHidlePanel::Instance()) menu->RefreshAlertButtons();
}

}  // namespace game

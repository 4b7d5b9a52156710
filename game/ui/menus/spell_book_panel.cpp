/*
 * Keeps the book's tabs and rows in step with the spell catalogue. The panel remembers no choice
 * of its own: a refresh asks the catalogue for the active spells again and passes the result to
 * the tab icons and the row marks. Alert badges take a separate path, through the tabs and rows
 * below this object, when the book has come in. Turning a page just sets an animator integer.
 */
#include "game/ui/menus/spell_book_panel.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "game/services/audio_manager.h"
#include "game/spells/spell_collection.h"
#include "game/ui/menus/spell_book_row.h"
#include "game/ui/menus/ui_hidle_panel.h"

namespace game {

void UiSpellBookPanel::Init() {
  if (!Toggles.empty())
    if (UiAnimatedToggleSpellPanel* first = Toggles.front().Get()) first->SetIsOn(true);
  RefreshToggle();
}

void UiSpellBookPanel::RefreshToggle() {
  const SpellCollection* spells = SpellCollection::Instance();
  for (size_t i = 0; i < Toggles.size(); ++i) {
    const UiAnimatedToggleSpellPanel* tab = Toggles[i].Get();
    // A tab's place in Toggles doubles as its collection index, so entry 2 shows the active spell
    // of collection 2. Reordering the list would put icons on the wrong tabs.
    engine::Transform* iconAt = tab ? tab->transform().Find("Mask/Icon") : nullptr;
    auto* icon = iconAt ? iconAt->gameObject().GetComponent<engine::Image>() : nullptr;
    if (!icon) continue;
    const SpellEntity* active = spells ? spells->GetActiveByCollectionIndex(static_cast<int>(i)) : nullptr;
    if (active) icon->sprite = active->Icon;
    icon->gameObject().SetActive(active != nullptr);
  }
  std::vector<UiSpellPageRow*> rows;
  world().FindAll(rows);
  // Choosing a spell also takes the mark from another row, so each row found compares itself with
  // the catalogue again.
  for (UiSpellPageRow* row : rows) row->RefeshMark();
}

void UiSpellBookPanel::GoToPage(int collectionIndex) { GoToPage(collectionIndex, false); }

void UiSpellBookPanel::GoToPage(int collectionIndex, bool ignoreSound) {
  if (!ignoreSound)
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUI(_pageClip);
  if (engine::Animator* a = Animator()) a->SetInteger(PAGE, collectionIndex);
}

void UiSpellBookPanel::RefreshAlerts() {
  std::vector<UiAnimatedToggleSpellPanel*> tabs;
  gameObject().GetComponentsInChildren(tabs);
  for (UiAnimatedToggleSpellPanel* tab : tabs) tab->RefreshAlerts();
  std::vector<UiSpellPageRow*> rows;
  gameObject().GetComponentsInChildren(rows);
  for (UiSpellPageRow* row : rows) row->RefreshAlerts();
}

void UiSpellBookPanel::InEvent() {
  UiPanel<UiSpellBookPanel>::InEvent();
  RefreshAlerts();
}

void UiSpellBookPanel::OutEvent() {
  UiPanel<UiSpellBookPanel>::OutEvent();
  if (UiHidlePanel* menu = UiHidlePanel::Instance()) menu->RefreshAlertButtons();
}

}  // namespace game

/*
 * Turns the player's saved choice for each potion type into ItemManager's active potions, and lets
 * that choice be changed. A pressed slot climbs to the panel above it and calls Change, which
 * lists the type through Show; a pressed entry goes through Picked to Use, which saves the key and
 * has Used rebuild everything from the saved keys. lastType carries the type from Change to Use.
 */
#include "game/ui/battle/ui_used_potions_panel.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "game/core/extension.h"
#include "game/progression/items/item_manager.h"
#include "game/saved_state/vell_player_prefs.h"
#include "game/services/audio_manager.h"

namespace game {
namespace {

constexpr float kNotOwnedAlpha = 0.33f;

// The panel above a slot, wherever the slot sits under it.
UiUsedPotionsPanel* PanelAbove(const engine::Component& slot) {
  // The walk starts at the slot's own object and ends at the nearest panel, or with null when no
  // ancestor has one.
  for (engine::Transform* t = &slot.transform(); t; t = t->Parent())
    if (auto* panel = t->gameObject().GetComponent<UiUsedPotionsPanel>()) return panel;
  return nullptr;
}

// An empty name means no saved choice and counts as zero without a lookup.
int32_t Owned(std::string_view name) { return name.empty() ? 0 : VellPlayerPrefs::GetItemAmount(name); }

bool OwnsAnyOf(PotionMultiplierType type) {
  const ItemManager* items = ItemManager::Instance();
  if (!items) return false;
  for (const PotionMultiplierItem* potion : items->GetPotionByType(type))
    if (Owned(potion->name) > 0) return true;
  return false;
}

std::string TypeName(PotionMultiplierType type) {
  std::string name(ToString(type));
  // The parameter is unsigned char because std::tolower is undefined for negative values other
  // than EOF, which a plain char can hold.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return Extension::FirstCharToUpper(name);
}

}  // namespace

void TintOwned(engine::GameObject& root, bool owned) {
  std::vector<engine::Graphic*> graphics;
  root.GetComponentsInChildren(graphics, true);
  // The whole colour is replaced, not just its alpha, so a tint set earlier on any of these
  // graphics is lost.
  for (engine::Graphic* g : graphics) g->color = {1, 1, 1, owned ? 1.0f : kNotOwnedAlpha};
}

// ---- the area ----------------------------------------------------------------------------------

void UiUsedPotionsPanel::OnActivate() {
  // Both lists must be filled before Used runs, since it walks usedSlots_; Show later checks its
  // potions against changeSlots_.
  gameObject().GetComponentsInChildren(usedSlots_);
  gameObject().GetComponentsInChildren(changeSlots_);
  Used();
  if (engine::Animator* a = UsedAnimator.Get()) a->SetBool(IN, true);
  if (engine::Animator* a = ChangeAnimator.Get()) a->SetBool(IN, false);
}

void UiUsedPotionsPanel::Used() {
  ItemManager* items = ItemManager::Instance();
  if (items) {
    auto& active = items->CurrentActiveItems;
    // Only potions are taken out, so active items of other kinds survive; without this step each
    // rebuild would add the chosen potions a second time.
    active.erase(std::remove_if(active.begin(), active.end(),
                                [](const engine::Ref<Item>& item) { return dynamic_cast<const PotionMultiplierItem*>(item.Get()); }),
                 active.end());
  }
  for (UiUsedPotionSlot* slot : usedSlots_) {
    const std::string key = VellPlayerPrefs::GetLastPotionKey(slot->MultiplierType);
    // A key with none owned is treated as no choice but is not erased, so the same potion returns
    // by itself once the player owns one again.
    PotionMultiplierItem* potion = items && Owned(key) > 0 ? items->GetItemByName<PotionMultiplierItem>(key) : nullptr;
    engine::Image* image = slot->PotionImage.Get();
    engine::Text* description = slot->Description.Get();
    if (!potion) {
      if (image) image->sprite = EmptyPotionSprite;
      if (description) description->SetText(TypeName(slot->MultiplierType) + "\n0%");
      continue;
    }
    if (image) image->sprite = potion->Icon;
    if (description) description->SetText(TypeName(potion->MultiplierType) + "\n" + potion->AmountText());
    // items cannot be null here: without it potion stays null and the loop has already moved on.
    items->CurrentActiveItems.emplace_back(potion);
  }
  // Undoes the hiding done by Show, which is why Use calls Show first and Used after it.
  if (engine::GameObject* go = GoButton.Get()) go->SetActive(true);
  if (engine::GameObject* back = BackButton.Get()) back->SetActive(true);
}

void UiUsedPotionsPanel::Change(PotionMultiplierType multiplierType) {
  // Remembered because Use receives just a potion, and the null that stands for none cannot tell
  // its type.
  lastType = multiplierType;
  if (engine::Animator* a = UsedAnimator.Get()) a->SetBool(IN, false);
  if (engine::Animator* a = ChangeAnimator.Get()) a->SetBool(IN, true);
  const std::string key = VellPlayerPrefs::GetLastPotionKey(multiplierType);
  // A saved potion that has run out is passed as an empty name, so the mark falls on entry 0.
  Show(multiplierType, Owned(key) > 0 ? key : std::string());
}

void UiUsedPotionsPanel::Show(PotionMultiplierType multiplierType, const std::string& nameOfUsed) {
  if (engine::GameObject* go = GoButton.Get()) go->SetActive(false);
  if (engine::GameObject* back = BackButton.Get()) back->SetActive(false);
  gameObject().SetActive(true);
  const ItemManager* items = ItemManager::Instance();
  std::vector<PotionMultiplierItem*> potions = items ? items->GetPotionByType(multiplierType) : std::vector<PotionMultiplierItem*>{};
  // Sorting by name ties each potion to a fixed entry, whatever order the item manager lists them
  // in.
  std::stable_sort(potions.begin(), potions.end(), [](const PotionMultiplierItem* a, const PotionMultiplierItem* b) { return a->name < b->name; });
  // A type with 3 potions needs exactly 4 entries. Passing this test also proves that entry 0
  // exists and keeps the index i - 1 below within the potions; on a mismatch the entries are left
  // as they were.
  if (potions.size() + 1 != changeSlots_.size()) {
    engine::LogWarning("{} is null or invalide", ToString(multiplierType));
    return;
  }
  UiChangeUsedPotionsSlot& none = *changeSlots_[0];
  // Picked reads a null Potion as the choice of none, so this entry must not keep one.
  none.Potion.Reset();
  if (engine::Text* amount = none.Amount.Get())
    if (engine::Transform* badge = amount->transform().Parent()) badge->gameObject().SetActive(false);
  if (engine::Image* mark = none.Mark.Get()) mark->gameObject().SetActive(nameOfUsed.empty());
  for (size_t i = 1; i < changeSlots_.size(); ++i) {
    UiChangeUsedPotionsSlot& entry = *changeSlots_[i];
    // Entry 0 is taken, so the potions are shifted by one: entry 1 shows potions[0].
    PotionMultiplierItem* potion = potions[i - 1];
    const int32_t owned = Owned(potion->name);
    if (engine::Image* icon = entry.Icon.Get()) icon->sprite = potion->Icon;
    if (engine::Text* amount = entry.Amount.Get()) amount->SetText(std::to_string(owned));
    entry.Potion = potion;
    TintOwned(entry.gameObject(), owned > 0);
    if (engine::Image* mark = entry.Mark.Get()) mark->gameObject().SetActive(potion->name == nameOfUsed);
  }
}

void UiUsedPotionsPanel::Use(const PotionMultiplierItem* potion) {
  if (potion) {
    Show(lastType, potion->name);
    // The key has to be saved before Used runs below, because Used reads the choice back from the
    // saved state and not from the argument.
    VellPlayerPrefs::SetLastPotionKey(lastType, potion->name);
  } else {
    Show(lastType, std::string());
    VellPlayerPrefs::SetLastPotionKey(lastType, "");
  }
  Used();
  if (engine::Animator* a = UsedAnimator.Get()) a->SetBool(IN, true);
  if (engine::Animator* a = ChangeAnimator.Get()) a->SetBool(IN, false);
}

// ---- a chosen-potion slot ----------------------------------------------------------------------

void UiUsedPotionSlot::OnCreate() {
  engine::Button* button = gameObject().GetComponent<engine::Button>();
  if (!button) return;
  // The handler keeps a Ref and checks it on each click, so it does not rely on this slot still
  // being there.
  engine::Ref<UiUsedPotionSlot> self = this;
  button->clicked.Subscribe([self] {
    if (UiUsedPotionSlot* slot = self.Get())
      if (UiUsedPotionsPanel* panel = PanelAbove(*slot)) panel->Change(slot->MultiplierType);
  });
}

// Ownership is judged at activation only; a potion gained or spent while the slot is showing
// changes the tint at the next one.
void UiUsedPotionSlot::OnActivate() { TintOwned(gameObject(), OwnsAnyOf(MultiplierType)); }

// ---- an entry of the choice list ---------------------------------------------------------------

void UiChangeUsedPotionsSlot::OnCreate() {
  engine::Button* button = gameObject().GetComponent<engine::Button>();
  if (!button) return;
  engine::Ref<UiChangeUsedPotionsSlot> self = this;
  button->clicked.Subscribe([self] {
    if (UiChangeUsedPotionsSlot* entry = self.Get()) entry->Picked();
  });
}

void UiChangeUsedPotionsSlot::Picked() {
  const PotionMultiplierItem* potion = Potion.Get();
  AudioManager* audio = AudioManager::Instance();
  // Entry 0 has no potion and is accepted without an ownership test; the others need at least one
  // owned.
  if (!potion || Owned(potion->name) > 0) {
    if (UiUsedPotionsPanel* panel = PanelAbove(*this)) panel->Use(potion);
    // The empty test must come first, since the random pick is dereferenced straight away.
    if (audio && !Use.empty()) audio->PlayUI(*Extension::Random(Use));
    return;
  }
  if (engine::Animator* a = animator.Get()) a->SetTrigger(ZIGGLE);
  if (audio) audio->PlayError();
}

}  // namespace game

/*
 * Fills a tile from an item or from a given icon and text, and drives its cover and glow;
 * references that are not set are skipped.
 */
#include "game/ui/battle/ui_reward_slot.h"

#include "engine/core/game_object.h"
#include "game/services/audio_manager.h"

namespace game {

engine::Animator* UiRewardSlot::Animator() {
  // Looked up on first use and then kept; a lookup that finds nothing is repeated on the next
  // call.
  if (!animator_) animator_ = gameObject().GetComponent<engine::Animator>();
  return animator_.Get();
}

void UiRewardSlot::Show(const std::string& sprite, std::string_view text) {
  if (engine::Image* i = Icon.Get()) {
    i->sprite = sprite;
    i->gameObject().SetActive(!sprite.empty());
  }
  if (engine::Text* t = Text.Get()) t->SetText(text);
}

void UiRewardSlot::SetItem(const Item* item) {
  if (item) Show(item->Icon, item->AmountText());
  else Show("", "");
  // Kept for GetItem, which returns it as const. Calling Show directly leaves the remembered item
  // unchanged.
  item_ = const_cast<Item*>(item);
}

void UiRewardSlot::SetEnable(bool enabled) {
  if (engine::Image* d = Disable.Get()) d->gameObject().SetActive(!enabled);
}

void UiRewardSlot::Glow() {
  if (engine::Animator* a = Animator()) a->SetTrigger(GLOW);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayUI(_glowClip);
}

}  // namespace game

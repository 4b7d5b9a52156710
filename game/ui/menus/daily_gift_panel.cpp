/*
 * Leads the gift box through its steps: GoIn stores the continuation, InEvent sets up the tap
 * prompt, and OpenEvent finishes.
 */
#include "game/ui/menus/daily_gift_panel.h"

#include "engine/core/game_object.h"
#include "engine/ui/text_table.h"
#include "game/services/audio_manager.h"
#include "game/ui/battle/tap_to_continue.h"
#include "game/ui/menus/daily_gift_texts.h"

namespace game {

void UiGiftPanel::GoIn(std::function<void()> onOut) {
  UiPanel<UiGiftPanel>::GoIn();
  onOutAction = std::move(onOut);
}

void UiGiftPanel::InEvent() {
  UiPanel<UiGiftPanel>::InEvent();
  if (TapToContinue* prompt = TapToContinue::Instance())
    prompt->GoIn(
        [box = engine::Ref<UiGiftPanel>(this)] {
          if (UiGiftPanel* b = box.Get())
            if (engine::Animator* animator = b->Animator()) animator->SetTrigger(OPEN);
        },
        engine::TextTable::Lookup(kGiftTapToOpen), true);
}

void UiGiftPanel::OpenEvent() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayUI(_rewardClip);
  gameObject().SetActive(false);
  // Moved out and cleared before the call, so a continuation that opens this box again can store a
  // new one without having it wiped afterwards.
  std::function<void()> action = std::move(onOutAction);
  onOutAction = nullptr;
  if (action) action();
}

}  // namespace game

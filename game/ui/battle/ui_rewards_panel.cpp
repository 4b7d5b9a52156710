/*
 * Opening fills the panel, stores the continuation and dims the screen behind it. InEvent then
 * plays the clip and sets up the tap prompt, whose tap calls GoOut, and OutEvent lifts the overlay
 * and runs the continuation. OnOutAction carries that continuation from the opening to the end.
 */
#include "game/ui/battle/ui_rewards_panel.h"

#include "engine/core/game_object.h"
#include "game/services/audio_manager.h"
#include "game/ui/battle/battle_texts.h"
#include "game/ui/battle/tap_to_continue.h"
#include "game/ui/battle/ui_fade.h"

namespace game {

void UiRewardsPanel::GoIn(std::string_view title, const std::string& icon, std::string_view description,
                          std::string_view amountText, std::function<void()> onOut) {
  UiPanel<UiRewardsPanel>::GoIn();
  if (engine::Text* t = Title.Get()) t->SetText(title);
  OnOutAction = std::move(onOut);
  if (engine::Image* i = Icon.Get()) i->sprite = icon;
  if (engine::Text* t = Description.Get()) t->SetText(description);
  if (engine::Text* t = Amount.Get()) {
    t->SetText(amountText);
    // Set both ways, because an earlier reward without an amount may have left the object hidden.
    t->gameObject().SetActive(!amountText.empty());
  }
  if (UiFade* fade = UiFade::Instance()) fade->FadeIn(transform(), 4);
}

// Takes the icon and the texts other than the title from the item, and leaves the opening itself
// to the other overload.
void UiRewardsPanel::GoIn(std::string_view title, const Item& item, std::function<void()> onOut) {
  GoIn(title, item.Icon, item.GetRewardDescription(), item.AmountText(), std::move(onOut));
}

void UiRewardsPanel::InEvent() {
  UiPanel<UiRewardsPanel>::InEvent();
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundEvent(_rewardClip);
  if (TapToContinue* prompt = TapToContinue::Instance())
    prompt->GoIn([this] { GoOut(); }, BattleText("TapToContinue"), true);
}

void UiRewardsPanel::OutEvent() {
  UiPanel<UiRewardsPanel>::OutEvent();
  // The overlay goes before the continuation runs: a continuation that opens the panel again fades
  // the overlay back in under it.
  if (UiFade* fade = UiFade::Instance()) fade->FadeOut(4);
  // Emptied before the call, so a continuation that opens the panel again keeps the new one it
  // stores.
  std::function<void()> action = std::move(OnOutAction);
  OnOutAction = nullptr;
  if (action) action();
}

}  // namespace game

/*
 * Takes the daily gift from countdown to grant. Routine redraws the button from a cached copy of
 * the saved time, and Click filters out the refusals before handing OpenGift to the box as its
 * continuation. OpenGift saves the next time, draws an item and gives the reward panel a second
 * continuation, which adds the item and calls Granted.
 */
#include "game/ui/menus/daily_gift_button.h"

#include <chrono>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/ui/composite_format.h"
#include "engine/ui/text_table.h"
#include "game/core/game_platform.h"
#include "game/progression/items/item_manager.h"
#include "game/saved_state/vell_player_prefs.h"
#include "game/ui/battle/ui_panel.h"
#include "game/ui/battle/ui_rewards_panel.h"
#include "game/ui/menus/daily_gift_panel.h"
#include "game/ui/menus/daily_gift_texts.h"
#include "platform/services.h"

namespace game {
namespace {

constexpr float kRefreshSeconds = 0.5f;
constexpr const char* kPurpose = "the daily gift";

platform::UtcTime Now() {
  const platform::Services* services = GamePlatform::Get(kPurpose);
  return services && services->device ? services->device->UtcNow() : platform::UtcTime{};
}

bool Online() {
  const platform::Services* services = GamePlatform::Get(kPurpose);
  return services && services->application &&
         services->application->InternetReachability() != platform::NetworkReachability::NotReachable;
}

void Toast(std::string_view key) {
  if (platform::Services* services = GamePlatform::Get(kPurpose); services && services->toasts)
    services->toasts->ShowToast(engine::TextTable::Lookup(key), platform::ToastDuration::Short);
}

bool Unlocked() { return VellPlayerPrefs::GetLevelUnlocked(UiGiftButton::UNLOCKING_MISSION); }

void SetShown(engine::GameObject* object, bool shown) {
  // Accepts null, and calls SetActive only on a real change, so the refresh can repeat it freely.
  if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

}  // namespace

void UiGiftButton::OnActivate() {
  // Cached so that the refresh need not read the saved state twice a second; OpenGift renews the
  // copy after saving.
  nextRetentionDateTime = VellPlayerPrefs::GetNextRetentionDateTime();
  secondDots = true;
  // Routine plays the badge's entrance only when it finds the badge inactive, so hiding it here
  // lets the entrance play again on each activation.
  if (engine::Animator* badge = alert.Get()) badge->gameObject().SetActive(false);
  InvokeRepeating("Routine", 0, kRefreshSeconds);
}

void UiGiftButton::OnDeactivate() { CancelInvoke("Routine"); }

void UiGiftButton::Routine() {
  engine::Animator* badge = alert.Get();
  engine::Text* text = timer.Get();
  engine::GameObject* countdown = text && text->transform().Parent() ? &text->transform().Parent()->gameObject() : nullptr;
  if (!Unlocked()) {
    SetShown(badge ? &badge->gameObject() : nullptr, false);
    if (text) text->SetText(engine::TextTable::Lookup(kGiftLocked));
    return;
  }
  // While offline neither branch runs: the badge and the countdown stay as they last were, and
  // just the blink phase moves on.
  if (Online()) {
    const auto remaining = nextRetentionDateTime - Now();
    if (remaining <= std::chrono::milliseconds::zero()) {
      // Without this test the entrance would be triggered anew every half second for as long as
      // the gift waits.
      if (badge && !badge->gameObject().ActiveSelf()) {
        badge->gameObject().SetActive(true);
        badge->SetTrigger(UiPanelBase::GO_IN);
      }
      SetShown(countdown, false);
    } else {
      SetShown(countdown, true);
      SetShown(badge ? &badge->gameObject() : nullptr, false);
      // Whole seconds, rounded down, are split into the parts below: 28781 seconds left give 7
      // hours, 59 minutes and 41 seconds.
      const int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(remaining).count();
      if (text)
        text->SetText(engine::FormatComposite(engine::TextTable::Lookup(kGiftCountdown),
                                              {seconds / 3600 % 24, seconds / 60 % 60,
                                               std::string(secondDots ? ":" : " "), seconds % 60}));
    }
  }
  secondDots = !secondDots;
}

void UiGiftButton::Click() {
  // The first refusal that applies wins, so a press shows one toast: locked, then not ready, then
  // offline.
  if (!Unlocked()) return Toast(kGiftLockedToast);
  if (nextRetentionDateTime - Now() > std::chrono::milliseconds::zero()) return Toast(kGiftNotReadyToast);
  if (!Online()) return Toast(kNoInternetToast);
  if (UiGiftPanel* box = UiGiftPanel::Instance())
    box->GoIn([button = engine::Ref<UiGiftButton>(this)] {
      if (UiGiftButton* b = button.Get()) b->OpenGift();
    });
}

void UiGiftButton::OpenGift() {
  VellPlayerPrefs::SetNextRetentionDateTime(Now() + std::chrono::hours(GIFT_INTERVAL_HOURS));
  // Read back from the saved state, so the countdown runs to the time that was really stored.
  nextRetentionDateTime = VellPlayerPrefs::GetNextRetentionDateTime();
  ItemManager* items = ItemManager::Instance();
  const Item* item = items ? items->GetRetentionReward() : nullptr;
  if (!item) {
    engine::LogError("the daily gift has no candidate items (ItemManager's RetentionRewardItems)");
    return;
  }
  UiRewardsPanel* panel = UiRewardsPanel::Instance();
  if (!panel) {
    // With no panel there is nothing to wait for, so the item is added at once; items is not null,
    // as the item came from it.
    items->AddItem(*item);
    return Granted();
  }
  // The gift is the player's even if the menu has gone by the time the panel has.
  panel->GoIn(engine::TextTable::Lookup(kGiftRewardTitle), *item, [button = engine::Ref<UiGiftButton>(this), item] {
    // The manager is looked up again when the panel has gone, and the item is added before the
    // button is checked, so the grant does not depend on the button.
    if (ItemManager* manager = ItemManager::Instance()) manager->AddItem(*item);
    if (UiGiftButton* b = button.Get()) b->Granted();
  });
}

void UiGiftButton::Granted() {
  if (engine::Animator* badge = alert.Get()) badge->SetTrigger(UiPanelBase::GO_OUT);
}

}  // namespace game

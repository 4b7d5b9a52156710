/*
 * Makes the gift's components, fields and operations reachable by their string names.
 */
#include "game/ui/menus/daily_gift_register.h"

#include "engine/audio/audio_clip_field.h"
#include "engine/core/reflection.h"
#include "game/ui/menus/daily_gift_button.h"
#include "game/ui/menus/daily_gift_panel.h"

namespace game {

void RegisterDailyGiftTypes(engine::TypeRegistry& r) {
  // The name "Routine" is the same string the button passes to InvokeRepeating and CancelInvoke,
  // so a rename has to cover all three places.
  r.Component<UiGiftButton>("UiGiftButton")
      .Field("timer", &UiGiftButton::timer, {.required = true})
      .Field("alert", &UiGiftButton::alert, {.required = true})
      .Operation("Click", &UiGiftButton::Click)
      .Operation("Routine", &UiGiftButton::Routine);
  r.Component<UiGiftPanel>("UiGiftPanel")
      .Base<UiPanelBase>()
      .Field("RewardClip", &UiGiftPanel::_rewardClip)
      .Operation("OpenEvent", &UiGiftPanel::OpenEvent);
}

}  // namespace game

#pragma once
// ===== Daily gift: the button ======================================================================
// The main menu's gift button. Locked until mission 2 is unlocked (winning the first mission does
// it); then a gift every 8 hours of the device's clock in universal time. Between two gifts it counts
// down to the next one ("07:59:41", the colon before the seconds blinking every half second); a gift
// ready shows the badge instead. A press opens the box (UiGiftPanel) when the gift is ready and the
// device is online; every refusal is a short native toast and saves nothing. Opening saves the next
// gift's time first, then shows the item drawn on the reward panel, and grants it only once that
// panel has gone.
//
// May call: the saved state (the next gift's time, mission 2's unlock), the platform (clock,
// connection, toasts), the item manager, the gift box and the reward panel. Main thread only.
// ===================================================================================================
#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "platform/device/utc_time.h"

namespace game {

class UiGiftButton : public engine::Component {
 public:
  // Hours between two gifts.
  static constexpr int GIFT_INTERVAL_HOURS = 8;
  // The mission whose unlock opens the gift.
  static constexpr const char* UNLOCKING_MISSION = "2";

  // Authored. The timer's parent is the countdown group.
  engine::Ref<engine::Text> timer;
  engine::Ref<engine::Animator> alert;

  platform::UtcTime nextRetentionDateTime{};
  // The blink phase of the separator before the seconds.
  bool secondDots = true;

  // The button's action.
  void Click();
  // The periodic refresh, at once on activation and then every half second while active.
  void Routine();

  void OnActivate() override;
  void OnDeactivate() override;

 private:
  // Run when the box has opened.
  void OpenGift();
  // The item has been granted: the badge goes.
  void Granted();
};

}  // namespace game

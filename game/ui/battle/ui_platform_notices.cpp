/*
 * Each frame moves the pending messages out of the platform's queues into two lists of its own,
 * then shows at most one new toast and opens at most one alert. Where the services are not of the
 * queueing kind, the casts give null and nothing is collected.
 */
#include "game/ui/battle/ui_platform_notices.h"

#include "engine/core/game_object.h"
#include "game/core/game_platform.h"
#include "game/ui/battle/battle_texts.h"
#include "game/ui/battle/ui_pop_up_panel.h"
#include "platform/services.h"

namespace game {

void UiPlatformNotices::OnUpdate() {
  if (platform::Services* services = GamePlatform::Get("the toasts and alerts drawn by the interface")) {
    if (auto* toasts = dynamic_cast<platform::ToastQueue*>(services->toasts.get()))
      for (platform::Toast& t : toasts->TakePending()) waiting_.push_back(std::move(t));
    if (auto* alerts = dynamic_cast<platform::AlertQueue*>(services->alerts.get()))
      for (platform::Alert& a : alerts->TakePending()) alerts_.push_back(std::move(a));
  }
  ShowToasts();
  ShowAlert();
}

void UiPlatformNotices::ShowToasts() {
  engine::Text* label = Toast.Get();
  if (!label) return;
  const double now = world().time().realtimeSinceStartup;
  if (shownUntil_ >= 0 && now < shownUntil_) return;
  if (waiting_.empty()) {
    // Only a toast that has just run out hides the label; when another is waiting, it replaces the
    // text in the same frame without a gap.
    if (shownUntil_ >= 0) label->gameObject().SetActive(false);
    shownUntil_ = -1;
    return;
  }
  label->SetText(waiting_.front().message);
  label->gameObject().SetActive(true);
  shownUntil_ = now + (waiting_.front().duration == platform::ToastDuration::Long ? LongSeconds : ShortSeconds);
  waiting_.pop_front();
}

// One alert at a time; the next waits until the pop-up has closed.
void UiPlatformNotices::ShowAlert() {
  UiPopUpPanel* popUp = UiPopUpPanel::Instance();
  // Without a pop-up the alert stays at the front of the list and is tried again next frame.
  if (alerts_.empty() || !popUp || popUp->gameObject().ActiveInHierarchy()) return;
  popUp->Warn(alerts_.front().message, alerts_.front().title, BattleText("AlertOk"), "", {});
  alerts_.pop_front();
}

}  // namespace game

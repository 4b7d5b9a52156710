#pragma once
// The platform's toasts and alerts, drawn by the game's own interface where the device has no native
// ones (the desktop and the browser queue them, platform/dialogs). Toasts show one after another in
// `Toast`'s label, each for its duration in real time, so that a paused game still shows them;
// alerts open the pop-up with an OK button only.
#include <deque>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "platform/dialogs/alert_service.h"
#include "platform/dialogs/toast_service.h"

namespace game {

class UiPlatformNotices : public engine::Component {
 public:
  // Authored.
  engine::Ref<engine::Text> Toast;  // its object is shown while a toast is
  float ShortSeconds = 2;
  float LongSeconds = 3.5f;

  void OnUpdate() override;

 private:
  void ShowToasts();
  void ShowAlert();
  std::deque<platform::Toast> waiting_;
  std::deque<platform::Alert> alerts_;
  double shownUntil_ = -1;  // real time; below 0 while no toast shows
};

}  // namespace game

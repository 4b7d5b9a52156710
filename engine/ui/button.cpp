/*
 * Sends pointer clicks and direct presses through one interactable check.
 */
#include "engine/ui/button.h"

namespace engine {

Event<const Button&>& Button::AnyClicked() {
  static Event<const Button&> event;
  return event;
}

void Button::Press() {
  if (!IsInteractable()) return;
  // Observers hear of the press before its effects run.
  AnyClicked().Raise(*this);
  onClick.Invoke();
  clicked.Raise();
}

void Button::OnPointerClick(const PointerEvent&) { Press(); }

}  // namespace engine

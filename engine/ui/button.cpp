/*
 * Turns a pointer click or a direct Press into the same three notifications, all withheld while
 * the button is not interactable.
 */
#include "engine/ui/button.h"

#include "engine/core/context.h"

namespace engine {

Event<const Button&>& Button::AnyClicked() {
  static InContext<Event<const Button&>> event;
  return event();
}

void Button::Press() {
  if (!IsInteractable()) return;
  AnyClicked().Raise(*this);
  onClick.Invoke();
  clicked.Raise();
}

void Button::OnPointerClick(const PointerEvent&) { Press(); }

}  // namespace engine

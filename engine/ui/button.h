#pragma once
// A button: a click (a touch that ends on it without dragging) while it is interactable calls its
// authored OnClick list, then tells its code subscribers and every listener of AnyClicked (the
// simulator's trace).
//   {"type": "Button", "OnClick": [{"target": "Canvas/Options", "operation": "GoIn"}]}
#include "engine/core/callback_list.h"
#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
 public:
  CallbackList onClick;
  Event<> clicked;  // code subscribers, after the authored list

  // As a click would, when interactable (the operation "Press" does the same for content).
  void Press();
  void OnPointerClick(const PointerEvent& event) override;

  // Every button's clicks, for observers of the whole UI.
  static Event<const Button&>& AnyClicked();
};

}  // namespace engine

#pragma once
// ===== UI events =================================================================================
// The frame system that routes touches to the UI, in the input phase right after the InputSystem:
// lays the canvases out, then for each touch of the frame
//   began   finds the topmost touch target (ui_raycaster.h) and sends the press up its parents;
//   moved   once the touch has gone `dragThreshold` reference pixels from where it began it is a
//           drag: the nearest drag handler above the pressed target gets begin-drag and then every
//           move, and the touch will not click;
//   ended   sends the release to the object that took the press, a click if the touch ends over
//           that same object and never became a drag, and the end of the drag.
// A cancelled touch releases and ends its drag without a click. The input model is untouched:
// gestures still see every touch, on the UI or not; OverUi tells whether a touch began on it.
//
// Owns: what each finger pressed and drags. May call: engine/core, engine/input, engine/ui. Main
// thread only.
// =================================================================================================
#include <array>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_raycaster.h"

namespace engine {

class UiEventSystem : public FrameSystem {
 public:
  float dragThreshold = 20.0f;  // reference pixels

  void Step(World& world, FramePhase phase) override;
  // Whether the finger's touch began over a touch target of the UI.
  bool OverUi(int fingerId) const;

 private:
  struct Pointer {
    bool down = false;
    bool overUi = false;
    bool dragging = false;
    bool eligibleForClick = false;
    Vec2 pressPosition;
    Ref<GameObject> pressed;     // took the press (a down or click handler), or none
    Ref<GameObject> dragTarget;  // the drag handler above the pressed target, or none
  };
  void Began(World& world, Pointer& p, const PointerEvent& event);
  void Moved(Pointer& p, const PointerEvent& event);
  void Ended(World& world, Pointer& p, const PointerEvent& event, bool cancelled);

  std::array<Pointer, Input::kMaxTouches> pointers_{};
  UiRaycaster raycaster_;
};

}  // namespace engine

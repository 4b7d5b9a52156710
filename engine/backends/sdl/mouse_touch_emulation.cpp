/*
 * Each handler checks the new event against the held-state flags and sends on only the presses,
 * moves and releases that follow from it, with anchorDown_ keeping finger 1's press and release
 * paired.
 */
#include "engine/backends/sdl/mouse_touch_emulation.h"

namespace engine {

void MouseTouchEmulation::PointerMoved(Vec2 position, ScreenContacts& input) {
  pointer_ = position;
  if (button_) input.Move(kButtonFinger, position);
}

void MouseTouchEmulation::ButtonDown(Vec2 position, ScreenContacts& input) {
  pointer_ = position;
  button_ = true;
  // A second click with Shift still held finds finger 1 already down and presses only finger 0.
  if (shift_ && !anchorDown_) {
    input.Press(kShiftFinger, anchor_);
    anchorDown_ = true;
  }
  input.Press(kButtonFinger, position);
}

void MouseTouchEmulation::ButtonUp(Vec2 position, ScreenContacts& input) {
  pointer_ = position;
  if (!button_) return;
  button_ = false;
  input.Release(kButtonFinger, position);
}

void MouseTouchEmulation::ShiftDown(ScreenContacts& input) {
  if (shift_) return;
  shift_ = true;
  anchor_ = pointer_;
  if (button_) {
    input.Press(kShiftFinger, anchor_);
    anchorDown_ = true;
  }
}

void MouseTouchEmulation::ShiftUp(ScreenContacts& input) {
  if (!shift_) return;
  shift_ = false;
  // Shift pressed and released without the button never put finger 1 down.
  if (anchorDown_) {
    input.Release(kShiftFinger, anchor_);
    anchorDown_ = false;
  }
}

void MouseTouchEmulation::Reset() {
  button_ = false;
  shift_ = false;
  anchorDown_ = false;
}

}  // namespace engine

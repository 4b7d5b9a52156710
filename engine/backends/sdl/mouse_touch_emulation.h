#pragma once
// Plays a phone's fingers with a mouse. The left button is finger 0. Holding Shift adds finger 1, held
// still where the pointer was when Shift went down, so a drag with the button becomes the moving finger
// of a two-finger gesture.
//
// Finger 1 lands together with the button (or at once, if the button is already down) rather than the
// moment Shift goes down: a lone resting finger would otherwise read as a one-finger press held still
// while the player moves the pointer to where the drag starts. Landing first in the contact order, it
// leaves the moving finger as the second touch, the one a two-finger gesture is judged by. It lifts
// when Shift is released.
#include "engine/backends/touchscreen/screen_contacts.h"
#include "engine/math/math.h"

namespace engine {

class MouseTouchEmulation {
 public:
  static constexpr int kButtonFinger = 0;
  static constexpr int kShiftFinger = 1;

  // Positions in reference pixels.
  void PointerMoved(Vec2 position, ScreenContacts& input);
  void ButtonDown(Vec2 position, ScreenContacts& input);
  void ButtonUp(Vec2 position, ScreenContacts& input);
  void ShiftDown(ScreenContacts& input);
  void ShiftUp(ScreenContacts& input);
  // Forgets held buttons and keys, whose release will not be seen (the window lost focus).
  void Reset();

 private:
  Vec2 pointer_;
  Vec2 anchor_;
  bool button_ = false;
  bool shift_ = false;
  bool anchorDown_ = false;
};

}  // namespace engine

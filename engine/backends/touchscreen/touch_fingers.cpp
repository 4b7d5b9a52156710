/*
 * Pairs each device finger with a small id from touch-down to lift, and forwards its events to
 * ScreenContacts under that id.
 */
#include "engine/backends/touchscreen/touch_fingers.h"

namespace engine {

int TouchFingers::Find(int64_t deviceFinger) const {
  for (size_t i = 0; i < fingers_.size(); ++i)
    if (fingers_[i].device == deviceFinger) return static_cast<int>(i);
  return -1;
}

void TouchFingers::Down(int64_t deviceFinger, Vec2 position, ScreenContacts& input) {
  if (Find(deviceFinger) >= 0) return Move(deviceFinger, position, input);
  // With ids 0 and 2 down, the new finger gets 1.
  int id = 0;
  while (input.IsDown(id)) ++id;
  fingers_.push_back({deviceFinger, id});
  input.Press(id, position);
}

void TouchFingers::Move(int64_t deviceFinger, Vec2 position, ScreenContacts& input) {
  int i = Find(deviceFinger);
  if (i >= 0) input.Move(fingers_[static_cast<size_t>(i)].id, position);
}

void TouchFingers::Up(int64_t deviceFinger, Vec2 position, ScreenContacts& input) {
  int i = Find(deviceFinger);
  // A finger with no pair is ignored, such as one that lifts after Reset.
  if (i < 0) return;
  input.Release(fingers_[static_cast<size_t>(i)].id, position);
  fingers_.erase(fingers_.begin() + i);
}

}  // namespace engine

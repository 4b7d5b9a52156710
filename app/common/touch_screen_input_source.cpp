/*
 * Copies one frame's screen contacts and key flags into the input frame, then lets the script add
 * to it.
 */
#include "app/common/touch_screen_input_source.h"

namespace app {

void TouchScreenInputSource::Poll(const engine::Time& time, engine::RawInputFrame& frame) {
  for (const engine::ScreenContact& c : screen_.contacts) {
    if (c.cancelled) {
      frame.cancelTouches = true;
      continue;
    }
    frame.AddContact({c.identity, c.position, c.down});
  }
  // These are plain assignments, so polling the script earlier would lose any flags it set.
  frame.anyKeyDown = screen_.anyKeyPressed;
  frame.backKeyDown = screen_.backPressed;
  if (script_) script_->Poll(time, frame);
}

}  // namespace app

#include "app/common/touch_screen_input_source.h"

namespace app {

void TouchScreenInputSource::Poll(const engine::Time& time, engine::RawInputFrame& frame) {
  for (const engine::ScreenContact& c : screen_.contacts) {
    if (c.cancelled) {
      frame.cancelTouches = true;
      continue;
    }
    engine::RawContact contact{c.identity, c.position, c.down};
    if (c.began && c.downPosition != c.position) contact.downPosition = c.downPosition;
    frame.AddContact(contact);
  }
  frame.anyKeyDown = screen_.anyKeyPressed;
  frame.backKeyDown = screen_.backPressed;
  if (script_) script_->Poll(time, frame);
}

}  // namespace app

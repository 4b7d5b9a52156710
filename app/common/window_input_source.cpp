#include "app/common/window_input_source.h"

namespace app {

void WindowInputSource::Poll(const engine::Time& time, engine::RawInputFrame& frame) {
  for (const engine::DesktopContact& c : desktop_.contacts) {
    if (c.cancelled) {
      frame.cancelTouches = true;
      continue;
    }
    // Contacts come in touch-down order, so a finger's lifted contact is read before its new one.
    if (c.began) identities_[c.fingerId] = nextIdentity_++;
    auto identity = identities_.find(c.fingerId);
    if (identity == identities_.end()) continue;
    engine::RawContact contact{identity->second, c.position, c.down};
    if (c.began && c.downPosition != c.position) contact.downPosition = c.downPosition;
    frame.AddContact(contact);
  }
  frame.anyKeyDown = desktop_.anyKeyPressed;
  frame.backKeyDown = desktop_.backPressed;
  if (script_) script_->Poll(time, frame);
}

}  // namespace app

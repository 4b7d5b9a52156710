#pragma once
// Turns SDL's input events into ScreenContacts: the mouse through MouseTouchEmulation, touch-screen fingers
// through TouchFingers, keys into the back key and "any key". Mouse events that SDL synthesises from
// touches are ignored, so a finger is never counted twice.
#include <SDL2/SDL.h>

#include "engine/backends/sdl/mouse_touch_emulation.h"
#include "engine/backends/touchscreen/screen_contacts.h"
#include "engine/backends/touchscreen/screen_mapping.h"
#include "engine/backends/touchscreen/touch_fingers.h"

namespace engine {

class SdlInput {
 public:
  // Returns false for events that are not input (window, quit, ...), which are left to the caller.
  bool Handle(const SDL_Event& event, const ScreenMapping& screen, ScreenContacts& input);
  // The window lost focus: every contact is cancelled and held keys and buttons are forgotten.
  void Cancel(ScreenContacts& input);

 private:
  MouseTouchEmulation mouse_;
  TouchFingers fingers_;
};

}  // namespace engine

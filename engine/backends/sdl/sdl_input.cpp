/*
 * Sorts SDL events by type, converts pointer positions to reference pixels and hands them to the
 * mouse emulation or the finger tracker, while key presses also set flags on the contacts
 * directly. Both sources work on the same ScreenContacts, so cancelling has to clear it and the
 * state held by each source.
 */
#include "engine/backends/sdl/sdl_input.h"

namespace engine {
namespace {

bool IsShift(SDL_Keycode key) { return key == SDLK_LSHIFT || key == SDLK_RSHIFT; }

// SDL gives finger positions as fractions of the window; scaled by the window's size they are in the
// units mouse events use.
Vec2 FingerPoint(const SDL_TouchFingerEvent& e, const ScreenMapping& screen) {
  // In a window 540 units wide, an e.x of 0.5 becomes 270 before the mapping.
  return screen.WindowToReference({e.x * static_cast<float>(screen.WindowWidth()),
                                   e.y * static_cast<float>(screen.WindowHeight())});
}

}  // namespace

bool SdlInput::Handle(const SDL_Event& event, const ScreenMapping& screen, ScreenContacts& input) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      // Still true, because the event is input even though it is dropped.
      if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
      mouse_.PointerMoved(screen.WindowToReference({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}),
                          input);
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) return true;
      Vec2 p = screen.WindowToReference({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
      bool down = event.type == SDL_MOUSEBUTTONDOWN;
      // Any mouse button counts as a key, but only the left one becomes a contact.
      if (down) input.anyKeyPressed = true;
      if (event.button.button == SDL_BUTTON_LEFT) {
        if (down) mouse_.ButtonDown(p, input);
        else mouse_.ButtonUp(p, input);
      }
      return true;
    }
    case SDL_KEYDOWN:
      // A held key sets the flags once, on its first key-down, not in every frame that brings a
      // repeat.
      if (event.key.repeat) return true;
      input.anyKeyPressed = true;
      if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) input.backPressed = true;
      if (IsShift(event.key.keysym.sym)) mouse_.ShiftDown(input);
      return true;
    case SDL_KEYUP:
      if (IsShift(event.key.keysym.sym)) mouse_.ShiftUp(input);
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      Vec2 p = FingerPoint(event.tfinger, screen);
      if (event.type == SDL_FINGERDOWN) fingers_.Down(event.tfinger.fingerId, p, input);
      else if (event.type == SDL_FINGERMOTION) fingers_.Move(event.tfinger.fingerId, p, input);
      else fingers_.Up(event.tfinger.fingerId, p, input);
      return true;
    }
    default:
      return false;
  }
}

// The mouse emulation's Reset sends no releases, so CancelAll is what ends its contacts; a
// button-up arriving later is then ignored.
void SdlInput::Cancel(ScreenContacts& input) {
  input.CancelAll();
  mouse_.Reset();
  fingers_.Reset();
}

}  // namespace engine

#pragma once
// ===== Desktop window =============================================================================
// The desktop front end: one SDL2 window with an OpenGL ES 3.0 context, its events and its input.
//
// Owns: the window, the GL context (current on the thread that opened the window, for the window's
// whole life), the letter-boxing of the reference screen into the window (screen_mapping.h) and the
// translation of mouse, keyboard and touch-screen events into ScreenContacts (sdl_input.h). F11 toggles
// fullscreen and is not passed on as a key. Vertical synchronisation is off; the caller paces frames
// with a FrameLimiter (frame_limiter.h). Without a size of its own the window takes the largest size of
// the reference's shape that fits the screen's usable area.
//
// Without a display (no X11 or Wayland server; SDL would fall back to its invisible "offscreen" or
// "dummy" drivers) Open fails with a message that says so.
//
// May call: SDL2, engine/core (log). Must not: draw (engine/backends/gles3 does, in the context this
// provides), include GL headers, know of the game. Main thread only.
// =================================================================================================
#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "engine/backends/touchscreen/screen_contacts.h"
#include "engine/backends/touchscreen/screen_mapping.h"
#include "engine/backends/sdl/sdl_input.h"
#include "engine/math/math.h"

namespace engine {

struct WindowSettings {
  std::string title = "Skelvane";
  Vec2 referenceSize{1080, 1920};  // what the game's pixels span
  // Window size at start in screen pixels; 0 fits the reference's shape to the screen.
  int width = 0, height = 0;
  bool fullscreen = false;
};

// What happened to the window since the last PollEvents.
struct WindowEvents {
  bool quitRequested = false;  // the window was closed, or the process asked to stop
  bool focusLost = false;      // the game should pause
  bool focusGained = false;
};

class SdlWindow {
 public:
  static std::unique_ptr<SdlWindow> Open(const WindowSettings& settings, std::string& error);
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;
  ~SdlWindow();

  // Starts `input`'s frame and reads every pending event into `events` and `input`.
  void PollEvents(WindowEvents& events, ScreenContacts& input);
  void Present();
  void ToggleFullscreen();
  // Whether Present waits for the vertical blank; off from Open. False (and a warning) if refused.
  bool SetVSync(bool on);

  const ScreenMapping& Screen() const { return screen_; }

 private:
  SdlWindow() = default;
  void UpdateScreen();

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  Vec2 referenceSize_;
  ScreenMapping screen_;
  SdlInput input_;
  bool fullscreen_ = false;
};

}  // namespace engine

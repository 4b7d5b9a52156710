#include "engine/backends/sdl/sdl_window.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

bool IsHeadlessDriver(const char* driver) {
  return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// The largest size of the reference's shape that fits the screen's usable area (without task bars): a
// portrait game on a landscape monitor gets nearly the full height. Half the reference size when SDL
// cannot tell the screen's size.
void FitToScreen(Vec2 reference, int& width, int& height) {
  float w = reference.x / 2, h = reference.y / 2;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    // Room for the window's title bar and frame, which the usable area does not leave out.
    constexpr float kDecorationShare = 0.92f;
    const float fit = std::min(static_cast<float>(usable.w) / reference.x, static_cast<float>(usable.h) / reference.y) *
                      kDecorationShare;
    w = reference.x * fit;
    h = reference.y * fit;
  }
  width = std::max(1, static_cast<int>(w));
  height = std::max(1, static_cast<int>(h));
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowSettings& settings, std::string& error) {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const bool hasX11 = x11 && *x11, hasWayland = wayland && *wayland;
  if (!hasX11 && !hasWayland && !std::getenv("SDL_VIDEODRIVER")) {
    // Said before SDL probes its drivers, whose own complaints (a missing runtime folder) would
    // otherwise come first.
    error = "no display available: neither DISPLAY nor WAYLAND_DISPLAY is set";
    return nullptr;
  }
  // Only X: not probing Wayland spares its complaints about the runtime folder. An SDL_VIDEODRIVER of
  // the user's own still wins.
  if (hasX11 && !hasWayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  // Mesa offers GLES contexts through EGL; X11's default GLX path would not give one.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  // Touches arrive as finger events only and the mouse as mouse events only: no double counting.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(kSubsystems) != 0) {
    error = std::string("no display available: ") + SDL_GetError() +
            " (a desktop session, or an X server such as Xvfb via DISPLAY, is needed)";
    return nullptr;
  }
  // From here on the window's destructor undoes the initialisation, whichever step fails.
  std::unique_ptr<SdlWindow> window(new SdlWindow());
  const char* driver = SDL_GetCurrentVideoDriver();
  if (IsHeadlessDriver(driver)) {
    error = std::string("no display available: SDL found only its '") + driver +
            "' video driver (neither DISPLAY nor WAYLAND_DISPLAY leads to a running display server)";
    return nullptr;
  }

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

  window->referenceSize_ = settings.referenceSize;
  int width = settings.width, height = settings.height;
  if (width <= 0 || height <= 0) FitToScreen(settings.referenceSize, width, height);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window->fullscreen_ = settings.fullscreen;
  window->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                     height, flags);
  if (!window->window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  window->context_ = SDL_GL_CreateContext(window->window_);
  if (!window->context_) {
    error = std::string("cannot create an OpenGL ES 3.0 context: ") + SDL_GetError();
    return nullptr;
  }
  if (SDL_GL_SetSwapInterval(0) != 0) LogWarning("window: cannot turn vertical synchronisation off: {}", SDL_GetError());
  window->UpdateScreen();
  return window;
}

SdlWindow::~SdlWindow() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(kSubsystems);
}

void SdlWindow::UpdateScreen() {
  int windowWidth = 0, windowHeight = 0, drawableWidth = 0, drawableHeight = 0;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  SDL_GL_GetDrawableSize(window_, &drawableWidth, &drawableHeight);
  screen_.Update(windowWidth, windowHeight, drawableWidth, drawableHeight, referenceSize_);
}

void SdlWindow::PollEvents(WindowEvents& events, ScreenContacts& input) {
  events = {};
  input.BeginFrame();
  UpdateScreen();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) {
      events.quitRequested = true;
    } else if (event.type == SDL_WINDOWEVENT) {
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
          events.focusLost = true;
          input_.Cancel(input);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          events.focusGained = true;
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          UpdateScreen();
          break;
        default:
          break;
      }
    } else if (event.type == SDL_APP_WILLENTERBACKGROUND) {
      events.focusLost = true;
      input_.Cancel(input);
    } else if (event.type == SDL_APP_DIDENTERFOREGROUND) {
      events.focusGained = true;
    } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11) {
      if (!event.key.repeat) ToggleFullscreen();
    } else if (event.type == SDL_KEYUP && event.key.keysym.sym == SDLK_F11) {
      // Consumed with its key-down.
    } else {
      input_.Handle(event, screen_, input);
    }
  }
}

void SdlWindow::Present() { SDL_GL_SwapWindow(window_); }

bool SdlWindow::SetVSync(bool on) {
  if (SDL_GL_SetSwapInterval(on ? 1 : 0) == 0) return true;
  LogWarning("window: cannot turn vertical synchronisation {}: {}", on ? "on" : "off", SDL_GetError());
  return false;
}

void SdlWindow::ToggleFullscreen() {
  fullscreen_ = !fullscreen_;
  if (SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    LogWarning("window: cannot switch fullscreen {}: {}", fullscreen_ ? "on" : "off", SDL_GetError());
    fullscreen_ = !fullscreen_;
  }
  UpdateScreen();
}

}  // namespace engine

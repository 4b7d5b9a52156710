#pragma once
// ===== Browser canvas ==============================================================================
// The page's front end: the canvas "#canvas" with a WebGL 2 context (OpenGL ES 3.0 to the renderer),
// its touches and the page's visibility.
//
// Owns: the context (current for the page's whole life), the drawing buffer's size (the canvas's CSS
// size times the device pixel ratio, followed on every resize), the fit of the reference screen into
// it (screen_mapping.h) and the translation of touch events into ScreenContacts (several fingers, ids
// as phones give them, touch_fingers.h). Touches on the canvas are not passed on to the page, so the
// browser neither scrolls nor zooms under the player's fingers.
//
// Events arrive between frames from the browser's event loop; they are queued and applied at
// PollEvents, so a frame sees every touch that happened since the last one, in order.
//
// May call: Emscripten's html5 API. Must not: draw (engine/backends/gles3 does, in this context), know
// of the game. Main thread only (the page has no other).
// =================================================================================================
#include <emscripten/html5.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/touchscreen/screen_contacts.h"
#include "engine/backends/touchscreen/screen_mapping.h"
#include "engine/backends/touchscreen/touch_fingers.h"
#include "engine/math/math.h"

namespace engine {

// What happened to the page since the last PollEvents.
struct PageEvents {
  bool hidden = false;   // the page went to the background (another tab, the phone's home screen)
  bool visible = false;  // and is in front again (after `hidden` when both happened)
  bool touched = false;  // a finger lifted: a user gesture, after which the browser lets sound start
};

class WebCanvas {
 public:
  // Makes the context on "#canvas". The reference screen is `base` grown to the canvas's shape as it
  // is now (ScreenMapping::FillingReference) and stays that for the page's life; later resizes fit it
  // into the canvas. None, with `error`, if the browser has no WebGL 2.
  static std::unique_ptr<WebCanvas> Open(Vec2 base, std::string& error);
  WebCanvas(const WebCanvas&) = delete;
  WebCanvas& operator=(const WebCanvas&) = delete;
  ~WebCanvas();

  // Starts `input`'s frame and applies every event queued since the last call.
  void PollEvents(PageEvents& events, ScreenContacts& input);
  const ScreenMapping& Screen() const { return screen_; }
  Vec2 ReferenceSize() const { return screen_.ReferenceSize(); }

 private:
  enum class TouchKind : uint8_t { Down, Move, Up, Cancel };
  struct QueuedTouch {
    TouchKind kind;
    int64_t device;
    Vec2 cssPoint;
  };

  WebCanvas() = default;
  void UpdateSize();
  static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* self);
  static EM_BOOL OnVisibility(int type, const EmscriptenVisibilityChangeEvent* event, void* self);
  static EM_BOOL OnResize(int type, const EmscriptenUiEvent* event, void* self);

  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
  ScreenMapping screen_;
  TouchFingers fingers_;
  std::vector<QueuedTouch> touches_;
  PageEvents pending_;
  bool resized_ = false;
};

}  // namespace engine

/*
 * Sets up the WebGL 2 context on the page's canvas and carries browser events into the game's
 * frames. The static callbacks only record: touches go to touches_, page changes to pending_ and a
 * resize to resized_. PollEvents later applies them, the size before the touches, because touch
 * points are mapped through screen_. The callbacks hold a plain pointer to the object, so the
 * destructor unregisters them.
 */
#include "engine/backends/web/web_canvas.h"

#include <cmath>

namespace engine {
namespace {

constexpr const char* kCanvas = "#canvas";

}  // namespace

std::unique_ptr<WebCanvas> WebCanvas::Open(Vec2 base, std::string& error) {
  std::unique_ptr<WebCanvas> canvas(new WebCanvas());
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_TRUE;
  attributes.stencil = EM_FALSE;
  attributes.antialias = EM_FALSE;  // the renderer draws its own edges; multisampling costs phones dearly
  canvas->context_ = emscripten_webgl_create_context(kCanvas, &attributes);
  // Returning here destroys the half-made object; its destructor skips the context because the
  // handle is not positive.
  if (canvas->context_ <= 0) {
    error = "this browser offers no WebGL 2, which the game draws with";
    return nullptr;
  }
  emscripten_webgl_make_context_current(canvas->context_);

  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
  const Vec2 reference = ScreenMapping::FillingReference(
      {static_cast<float>(cssWidth), static_cast<float>(cssHeight)}, base);
  // The sizes of 1 are placeholders: this call stores the reference, which UpdateSize reads back
  // from screen_ and passes on with the real sizes.
  canvas->screen_.Update(1, 1, 1, 1, reference);
  canvas->UpdateSize();

  // The object is on the heap, so this address stays valid when the unique_ptr moves to the
  // caller.
  WebCanvas* self = canvas.get();
  emscripten_set_touchstart_callback(kCanvas, self, EM_TRUE, OnTouch);
  emscripten_set_touchmove_callback(kCanvas, self, EM_TRUE, OnTouch);
  emscripten_set_touchend_callback(kCanvas, self, EM_TRUE, OnTouch);
  emscripten_set_touchcancel_callback(kCanvas, self, EM_TRUE, OnTouch);
  emscripten_set_visibilitychange_callback(self, EM_FALSE, OnVisibility);
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_FALSE, OnResize);
  return canvas;
}

WebCanvas::~WebCanvas() {
  emscripten_set_touchstart_callback(kCanvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchmove_callback(kCanvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchend_callback(kCanvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
  if (context_ > 0) emscripten_webgl_destroy_context(context_);
}

void WebCanvas::UpdateSize() {
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
  const double ratio = emscripten_get_device_pixel_ratio();
  // A 390x844 canvas at a ratio of 3 gets a 1170x2532 buffer.
  const int pixelWidth = static_cast<int>(std::lround(cssWidth * ratio));
  const int pixelHeight = static_cast<int>(std::lround(cssHeight * ratio));
  emscripten_set_canvas_element_size(kCanvas, pixelWidth, pixelHeight);
  screen_.Update(static_cast<int>(std::lround(cssWidth)), static_cast<int>(std::lround(cssHeight)), pixelWidth,
                 pixelHeight, screen_.ReferenceSize());
}

void WebCanvas::PollEvents(PageEvents& events, ScreenContacts& input) {
  if (resized_) {
    UpdateSize();
    resized_ = false;
  }
  // Runs before the queued touches are applied; afterwards it would erase contacts that ended in
  // this very batch.
  input.BeginFrame();
  for (const QueuedTouch& t : touches_) {
    const Vec2 position = screen_.WindowToReference(t.cssPoint);
    switch (t.kind) {
      case TouchKind::Down: fingers_.Down(t.device, position, input); break;
      case TouchKind::Move: fingers_.Move(t.device, position, input); break;
      case TouchKind::Up: fingers_.Up(t.device, position, input); break;
      case TouchKind::Cancel:
        // The browser took the touches away (a system gesture): every contact goes, as on focus loss.
        input.CancelAll();
        // Forgetting the pairs makes the next Down of the same device finger a new contact instead
        // of a Move.
        fingers_.Reset();
        break;
    }
  }
  touches_.clear();
  // Replaces whatever the caller's events held; clearing pending_ then makes each change reported
  // once.
  events = pending_;
  pending_ = {};
}

EM_BOOL WebCanvas::OnTouch(int type, const EmscriptenTouchEvent* event, void* userData) {
  auto* self = static_cast<WebCanvas*>(userData);
  TouchKind kind = TouchKind::Move;
  switch (type) {
    case EMSCRIPTEN_EVENT_TOUCHSTART: kind = TouchKind::Down; break;
    case EMSCRIPTEN_EVENT_TOUCHEND: kind = TouchKind::Up; break;
    case EMSCRIPTEN_EVENT_TOUCHCANCEL: kind = TouchKind::Cancel; break;
    default: break;
  }
  if (kind == TouchKind::Cancel) {
    // One entry without a finger is enough, since PollEvents ends every contact on it.
    self->touches_.push_back({kind, 0, {}});
    return EM_TRUE;
  }
  for (int i = 0; i < event->numTouches; ++i) {
    const EmscriptenTouchPoint& p = event->touches[i];
    // The event also lists fingers that did not change; queued on a touchend, they would be lifted
    // while still touching.
    if (!p.isChanged) continue;
    self->touches_.push_back(
        {kind, p.identifier, {static_cast<float>(p.targetX), static_cast<float>(p.targetY)}});
  }
  if (kind == TouchKind::Up) self->pending_.touched = true;
  return EM_TRUE;  // the page must not scroll or zoom under the game
}

EM_BOOL WebCanvas::OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* userData) {
  // A hidden page gets no frames, so hidden and shown again usually both arrive before the next one;
  // both are reported, and the game pauses and resumes as a window losing and regaining focus.
  PageEvents& pending = static_cast<WebCanvas*>(userData)->pending_;
  if (event->hidden) {
    pending.hidden = true;
    // Shown and then hidden again before a poll must not read as visible, so the later hide
    // withdraws it.
    pending.visible = false;
  } else {
    pending.visible = true;
  }
  return EM_FALSE;
}

EM_BOOL WebCanvas::OnResize(int, const EmscriptenUiEvent*, void* userData) {
  // Several resizes between two polls cost a single UpdateSize.
  static_cast<WebCanvas*>(userData)->resized_ = true;
  return EM_FALSE;
}

}  // namespace engine

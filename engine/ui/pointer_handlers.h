#pragma once
// What a component implements to hear touches on the UI (besides being a Component). The UI event
// system (ui_event_system.h) sends each event to the nearest object, from the touched graphic up its
// parents, that has a component implementing it, and to every such component of that object.
#include "engine/math/math.h"

namespace engine {

class GameObject;

struct PointerEvent {
  int fingerId = 0;
  Vec2 position;       // reference pixels, the screen canvases' space
  Vec2 pressPosition;  // where the touch began
  Vec2 delta;          // moved since the last frame
  float unscaledDeltaTime = 0;
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& event) = 0;
};

class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  // Sent to the object that took the press, wherever the touch ends.
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  // The touch ended on the object that took its press, without having become a drag.
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent& event) = 0;
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent& event) = 0;
};

}  // namespace engine

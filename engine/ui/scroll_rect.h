#pragma once
// A scrolled view: dragging moves `Content` inside `Viewport` (the scroll rect's own rectangle when
// none) along the axes allowed, clamped so the content never leaves the viewport uncovered (content
// smaller than the viewport stays at its top, or its left). Let go, it glides on with `Inertia`,
// slowing to `DecelerationRate` of its speed each second, in real time. The normalised position is 0
// at the bottom (left) and 1 at the top (right).
//   {"type": "ScrollRect", "Content": "Canvas/List/Viewport/Content", "Viewport": "Canvas/List/Viewport",
//    "Horizontal": false}
// Rows inside are clipped by a RectMask on the viewport, and dragging them scrolls instead of clicking.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component, public DragHandler {
 public:
  Ref<RectTransform> content, viewport;
  bool horizontal = true, vertical = true;
  bool inertia = true;
  float decelerationRate = 0.135f;  // share of the speed kept after a second

  Vec2 Velocity() const { return velocity_; }
  Vec2 NormalizedPosition() const;
  // Moves the content at once (and stops any glide); each share from 0 to 1.
  void SetNormalizedPosition(Vec2 position);

  void OnUpdate() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  RectTransform* View() const;
  // Moves the content by `delta` reference pixels on the allowed axes, then back inside its bounds;
  // returns the part of the move the bounds took away.
  Vec2 MoveContent(Vec2 delta);
  Vec2 velocity_;
  bool dragging_ = false;
};

}  // namespace engine

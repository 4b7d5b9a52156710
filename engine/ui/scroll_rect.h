#pragma once
// A scrolled view: dragging moves `Content` inside `Viewport` (the scroll rect's own rectangle when
// none) along the axes allowed, kept so the content never leaves the viewport uncovered (content
// smaller than the viewport stays at its top, or its left). Let go, it glides on with `Inertia`,
// slowing to `DecelerationRate` of its speed each second, in real time. The normalised position is 0
// at the bottom (left) and 1 at the top (right).
// `MovementType` Clamped stops the content at its bounds; Elastic lets a finger pull it past them
// against a pull that grows with the distance (never more than half the viewport), and a glide run
// past them, and springs it back within about `Elasticity` seconds once nothing holds it.
//   {"type": "ScrollRect", "Content": "Canvas/List/Viewport/Content", "Viewport": "Canvas/List/Viewport",
//    "Horizontal": false, "MovementType": "Elastic", "Elasticity": 0.1}
// Rows inside are clipped by a RectMask on the viewport, and dragging them scrolls instead of clicking.
#include <utility>

#include "engine/core/component.h"
#include "engine/core/field_codecs.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

class RectTransform;

enum class ScrollMovement { Clamped, Elastic };

template <>
struct EnumNames<ScrollMovement> {
  static constexpr std::pair<const char*, ScrollMovement> values[] = {{"Clamped", ScrollMovement::Clamped},
                                                                      {"Elastic", ScrollMovement::Elastic}};
};

class ScrollRect : public Component, public DragHandler {
 public:
  Ref<RectTransform> content, viewport;
  bool horizontal = true, vertical = true;
  bool inertia = true;
  float decelerationRate = 0.135f;  // share of the speed kept after a second
  ScrollMovement movementType = ScrollMovement::Clamped;
  float elasticity = 0.1f;  // seconds, real time

  // How far the content stands past its bounds, in reference pixels (0 inside them).
  Vec2 Overshoot() const;

  Vec2 Velocity() const { return velocity_; }
  Vec2 NormalizedPosition() const;
  // Moves the content at once (and stops any glide); each share from 0 to 1.
  void SetNormalizedPosition(Vec2 position);
  // Moves the content by `delta` reference pixels at once, kept inside its bounds (and stops any glide).
  void ScrollBy(Vec2 delta);

  void OnUpdate() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  RectTransform* View() const;
  // Moves the content by `delta` reference pixels on the allowed axes, then back inside its bounds;
  // returns the part of the move the bounds took away.
  Vec2 MoveContent(Vec2 delta);
  // The same move with the part past the bounds weakened by the elastic pull instead of refused.
  Vec2 MoveElastic(Vec2 delta);
  // The smallest move that brings the content back inside its bounds.
  Vec2 BackInside() const;
  void MoveBy(Vec2 delta);
  Vec2 velocity_;
  bool dragging_ = false;
};

}  // namespace engine

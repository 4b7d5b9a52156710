/*
 * Maps points between canvas reference pixels and the rectangle's own units, using the pivot and
 * scale of the last layout, and works out size deltas.
 */
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

float Component2(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float& Component2Ref(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

Vec2 RectTransform::CanvasToLocal(Vec2 p) const {
  return {canvasScale_.x != 0 ? (p.x - canvasPivot_.x) / canvasScale_.x : 0.0f,
          canvasScale_.y != 0 ? (p.y - canvasPivot_.y) / canvasScale_.y : 0.0f};
}

Vec2 RectTransform::LocalToCanvas(Vec2 p) const {
  return {canvasPivot_.x + p.x * canvasScale_.x, canvasPivot_.y + p.y * canvasScale_.y};
}

void RectTransform::SetSize(int axis, float size) {
  // With anchors 0 and 1 in a parent 400 wide the span is 400, so a size of 320 stores a delta of
  // -80.
  const float anchorSpan = (Component2(anchorMax, axis) - Component2(anchorMin, axis)) * Component2(parentSize_, axis);
  Component2Ref(sizeDelta, axis) = size - anchorSpan;
}

}  // namespace engine

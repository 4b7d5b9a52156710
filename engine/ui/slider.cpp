/*
 * Turns presses and drags along a rectangle into a value, and the value into anchors for the fill
 * and the handle. The pointer handlers pass their position to SetFromPoint, which makes it a share
 * of the rectangle; SetValue then clamps, rounds and stores the result, shows it through ShowValue
 * and only then sends the notices.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// Equal or reversed bounds give 0, which also avoids a division by zero.
float Slider::NormalizedValue() const {
  return maxValue > minValue ? std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f) : 0.0f;
}

// The bounds are sorted because std::clamp needs low <= high; a NaN or infinite value becomes the
// lower one. The value is stored before the notices, so a handler that sets it again to the same
// value returns at the comparison.
void Slider::SetValue(float value, bool notify) {
  const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
  float v = std::isfinite(value) ? std::clamp(value, low, high) : low;
  if (wholeNumbers) v = std::round(v);
  if (v == value_) return;
  value_ = v;
  ShowValue();
  if (!notify) return;
  onValueChanged.Invoke(OperationArg{value_});
  valueChanged.Raise(value_);
}

void Slider::OnCreate() {
  Selectable::OnCreate();
  // SetValue returns early when the starting value is already in range, so ShowValue has to be
  // called separately to place the parts.
  SetValue(value_, false);
  ShowValue();
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  if (IsInteractable()) SetFromPoint(event.position);
}

void Slider::OnBeginDrag(const PointerEvent& event) {
  if (IsInteractable()) SetFromPoint(event.position);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (IsInteractable()) SetFromPoint(event.position);
}

void Slider::SetFromPoint(Vec2 p) {
  const RectTransform* rt = gameObject().GetComponent<RectTransform>();
  if (!rt) return;
  const Rect& r = rt->CanvasRect();
  const bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
  const float length = horizontal ? r.Width() : r.Height();
  if (length <= 0) return;
  // A rectangle from x 100 to 300 pressed at 250 gives 0.75, or 0.25 when the direction is
  // RightToLeft.
  float share = std::clamp(horizontal ? (p.x - r.min.x) / length : (p.y - r.min.y) / length, 0.0f, 1.0f);
  if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) share = 1 - share;
  SetNormalizedValue(share);
}

void Slider::ShowValue() {
  const float share = NormalizedValue();
  const bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
  const bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  if (RectTransform* fill = fillRect.Get()) {
    // The fill spans from the start edge to the value, along the slider's axis.
    float& low = horizontal ? fill->anchorMin.x : fill->anchorMin.y;
    float& high = horizontal ? fill->anchorMax.x : fill->anchorMax.y;
    low = reversed ? 1 - share : 0;
    high = reversed ? 1 : share;
  }
  if (RectTransform* handle = handleRect.Get()) {
    float& low = horizontal ? handle->anchorMin.x : handle->anchorMin.y;
    float& high = horizontal ? handle->anchorMax.x : handle->anchorMax.y;
    low = high = reversed ? 1 - share : share;
  }
}

}  // namespace engine

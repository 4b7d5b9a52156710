#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas_layout.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// How far the content may move along one axis, from `low` to `high` (both reference pixels of offset
// from where it is now), for content [cMin, cMax] in view [vMin, vMax]; `topFirst` keeps short content
// at the high end (the top of a vertical list).
void Bounds(float cMin, float cMax, float vMin, float vMax, bool topFirst, float& low, float& high) {
  if (cMax - cMin <= vMax - vMin) {
    const float pin = topFirst ? vMax - cMax : vMin - cMin;
    low = high = pin;
    return;
  }
  low = vMax - cMax;   // content's top down to the view's top
  high = vMin - cMin;  // content's bottom up to the view's bottom
}

}  // namespace

RectTransform* ScrollRect::View() const {
  if (RectTransform* v = viewport.Get()) return v;
  return gameObject().GetComponent<RectTransform>();
}

Vec2 ScrollRect::MoveContent(Vec2 delta) {
  RectTransform* c = content.Get();
  RectTransform* v = View();
  if (!c || !v) return {};
  if (!horizontal) delta.x = 0;
  if (!vertical) delta.y = 0;
  const Rect& cr = c->CanvasRect();
  const Rect& vr = v->CanvasRect();
  float lowX, highX, lowY, highY;
  Bounds(cr.min.x, cr.max.x, vr.min.x, vr.max.x, false, lowX, highX);
  Bounds(cr.min.y, cr.max.y, vr.min.y, vr.max.y, true, lowY, highY);
  const Vec2 allowed{horizontal ? std::clamp(delta.x, lowX, highX) : 0.0f, vertical ? std::clamp(delta.y, lowY, highY) : 0.0f};
  const Vec2 scale = c->CanvasScale();
  c->anchoredPosition += Vec2{scale.x != 0 ? allowed.x / scale.x : 0.0f, scale.y != 0 ? allowed.y / scale.y : 0.0f};
  // Brought up to date at once, so a second move in the same frame starts from this one.
  CanvasLayout::UpdateAll(world());
  return delta - allowed;
}

Vec2 ScrollRect::NormalizedPosition() const {
  const RectTransform* c = content.Get();
  const RectTransform* v = View();
  if (!c || !v) return {};
  const Rect& cr = c->CanvasRect();
  const Rect& vr = v->CanvasRect();
  const float spareX = cr.Width() - vr.Width(), spareY = cr.Height() - vr.Height();
  return {spareX > 0 ? std::clamp((vr.min.x - cr.min.x) / spareX, 0.0f, 1.0f) : 0.0f,
          spareY > 0 ? std::clamp((vr.min.y - cr.min.y) / spareY, 0.0f, 1.0f) : 1.0f};
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
  RectTransform* c = content.Get();
  RectTransform* v = View();
  if (!c || !v) return;
  velocity_ = {};
  CanvasLayout::UpdateAll(world());
  const Rect& cr = c->CanvasRect();
  const Rect& vr = v->CanvasRect();
  const float spareX = std::max(0.0f, cr.Width() - vr.Width()), spareY = std::max(0.0f, cr.Height() - vr.Height());
  const Vec2 wanted{vr.min.x - std::clamp(position.x, 0.0f, 1.0f) * spareX, vr.min.y - std::clamp(position.y, 0.0f, 1.0f) * spareY};
  MoveContent({wanted.x - cr.min.x, wanted.y - cr.min.y});
}

void ScrollRect::OnBeginDrag(const PointerEvent&) {
  dragging_ = true;
  velocity_ = {};
}

void ScrollRect::OnDrag(const PointerEvent& event) {
  MoveContent(event.delta);
  if (event.unscaledDeltaTime > 0) {
    // Smoothed, so that the last frame's jitter does not decide the glide.
    const Vec2 now = event.delta / event.unscaledDeltaTime;
    velocity_ = {Lerp(velocity_.x, now.x, 0.5f), Lerp(velocity_.y, now.y, 0.5f)};
  }
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
  dragging_ = false;
  if (!inertia) velocity_ = {};
}

void ScrollRect::OnUpdate() {
  if (dragging_ || (velocity_.x == 0 && velocity_.y == 0)) return;
  const float dt = world().time().unscaledDeltaTime;
  const Vec2 refused = MoveContent(velocity_ * dt);
  if (refused.x != 0) velocity_.x = 0;
  if (refused.y != 0) velocity_.y = 0;
  velocity_ = velocity_ * std::pow(decelerationRate, dt);
  if (std::fabs(velocity_.x) < 1 && std::fabs(velocity_.y) < 1) velocity_ = {};
}

}  // namespace engine

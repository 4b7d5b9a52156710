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

void ScrollRect::MoveBy(Vec2 delta) {
  RectTransform* c = content.Get();
  if (!c || (delta.x == 0 && delta.y == 0)) return;
  const Vec2 scale = c->CanvasScale();
  c->anchoredPosition += Vec2{scale.x != 0 ? delta.x / scale.x : 0.0f, scale.y != 0 ? delta.y / scale.y : 0.0f};
  // Brought up to date at once, so a second move in the same frame starts from this one.
  CanvasLayout::UpdateAll(world());
}

Vec2 ScrollRect::BackInside() const {
  const RectTransform* c = content.Get();
  const RectTransform* v = View();
  if (!c || !v) return {};
  const Rect& cr = c->CanvasRect();
  const Rect& vr = v->CanvasRect();
  float lowX, highX, lowY, highY;
  Bounds(cr.min.x, cr.max.x, vr.min.x, vr.max.x, false, lowX, highX);
  Bounds(cr.min.y, cr.max.y, vr.min.y, vr.max.y, true, lowY, highY);
  return {horizontal ? std::clamp(0.0f, lowX, highX) : 0.0f, vertical ? std::clamp(0.0f, lowY, highY) : 0.0f};
}

Vec2 ScrollRect::Overshoot() const { return Vec2{} - BackInside(); }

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
  MoveBy(allowed);
  return delta - allowed;
}

Vec2 ScrollRect::MoveElastic(Vec2 delta) {
  RectTransform* c = content.Get();
  RectTransform* v = View();
  if (!c || !v) return {};
  if (!horizontal) delta.x = 0;
  if (!vertical) delta.y = 0;
  const Rect& cr = c->CanvasRect();
  const Rect& vr = v->CanvasRect();
  float low[2], high[2];
  Bounds(cr.min.x, cr.max.x, vr.min.x, vr.max.x, false, low[0], high[0]);
  Bounds(cr.min.y, cr.max.y, vr.min.y, vr.max.y, true, low[1], high[1]);
  const float size[2] = {vr.Width(), vr.Height()};
  const float wanted[2] = {delta.x, delta.y};
  float moved[2];
  for (int axis = 0; axis < 2; ++axis) {
    const float m = wanted[axis];
    // The content is in bounds after any move within [low, high]; how far out it stands now.
    const float past = -std::clamp(0.0f, low[axis], high[axis]);
    // The pull weakens a move outward by how far out the content already is, so it grows the further
    // the content goes and it never runs more than half a view past its bound.
    auto pulled = [&](float move, float already) {
      const float limit = size[axis] * 0.5f;
      if (limit <= 0) return 0.0f;
      const float room = std::max(0.0f, 1.0f - std::fabs(already) / limit);
      return move * room * room * 0.5f;
    };
    if (past == 0) {
      const float inside = std::clamp(m, low[axis], high[axis]);
      moved[axis] = inside + pulled(m - inside, 0);
    } else if ((m > 0) != (past > 0)) {
      moved[axis] = m;  // back towards the bounds: nothing holds it
    } else {
      moved[axis] = pulled(m, past);
    }
  }
  MoveBy({moved[0], moved[1]});
  return {wanted[0] - moved[0], wanted[1] - moved[1]};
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

void ScrollRect::ScrollBy(Vec2 delta) {
  velocity_ = {};
  CanvasLayout::UpdateAll(world());
  MoveContent(delta);
}

void ScrollRect::OnBeginDrag(const PointerEvent&) {
  dragging_ = true;
  velocity_ = {};
}

void ScrollRect::OnDrag(const PointerEvent& event) {
  if (movementType == ScrollMovement::Elastic)
    MoveElastic(event.delta);
  else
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
  if (dragging_) return;
  const float dt = world().time().unscaledDeltaTime;
  if (movementType == ScrollMovement::Elastic) {
    const Vec2 back = BackInside();
    if (back.x != 0 || back.y != 0) {
      // Past a bound: the glide dies out fast and the content springs back, nearly home within
      // `elasticity` seconds.
      const float keep = elasticity > 0 ? std::exp(-dt * 4.6f / elasticity) : 0.0f;
      for (int axis = 0; axis < 2; ++axis) {
        float& speed = axis == 0 ? velocity_.x : velocity_.y;
        const float b = axis == 0 ? back.x : back.y;
        if (b != 0) speed = 0;
      }
      const Vec2 step = back * (1.0f - keep);
      // The last half pixel is taken at once, so the content comes to rest exactly on its bound.
      MoveBy({std::fabs(back.x - step.x) < 0.5f ? back.x : step.x, std::fabs(back.y - step.y) < 0.5f ? back.y : step.y});
    }
    if (velocity_.x == 0 && velocity_.y == 0) return;
    MoveElastic(velocity_ * dt);
    velocity_ = velocity_ * std::pow(decelerationRate, dt);
    if (std::fabs(velocity_.x) < 1 && std::fabs(velocity_.y) < 1) velocity_ = {};
    return;
  }
  if (velocity_.x == 0 && velocity_.y == 0) return;
  const Vec2 refused = MoveContent(velocity_ * dt);
  if (refused.x != 0) velocity_.x = 0;
  if (refused.y != 0) velocity_.y = 0;
  velocity_ = velocity_ * std::pow(decelerationRate, dt);
  if (std::fabs(velocity_.x) < 1 && std::fabs(velocity_.y) < 1) velocity_ = {};
}

}  // namespace engine

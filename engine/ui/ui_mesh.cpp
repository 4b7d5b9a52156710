/*
 * Turns rectangles and convex polygons into groups of four vertices appended to the shared stream.
 * AddRect and AddPolygon shift the shape by the state's offset, clip it, and hand the resulting
 * corners to Emit, which applies override colour, tint and alpha. As Emit adds the offset itself,
 * both set it to zero while emitting and restore it afterwards. Sprite only looks up atlas
 * coordinates, size and borders and emits nothing.
 */
#include "engine/ui/ui_mesh.h"

#include <array>

#include "engine/render/font_atlas.h"
#include "engine/ui/sprite_catalogue.h"

namespace engine {
namespace {

struct ClipVertex {
  Vec2 p, uv;
};

// One Sutherland-Hodgman step: keeps the part of the polygon where (axis value - edge) * side >= 0.
size_t ClipAgainst(const ClipVertex* in, size_t n, ClipVertex* out, int axis, float edge, float side) {
  auto inside = [&](const ClipVertex& v) { return ((axis == 0 ? v.p.x : v.p.y) - edge) * side >= 0; };
  size_t m = 0;
  for (size_t i = 0; i < n; ++i) {
    const ClipVertex& a = in[i];
    const ClipVertex& b = in[(i + 1) % n];
    const bool ain = inside(a), bin = inside(b);
    if (ain) out[m++] = a;
    if (ain != bin) {
      const float av = axis == 0 ? a.p.x : a.p.y, bv = axis == 0 ? b.p.x : b.p.y;
      // The ends lie on different sides, so the divisor is not zero. From x 10 to 30 with the edge
      // at 15, t is 0.25, and the atlas coordinate moves a quarter of the way too.
      const float t = (edge - av) / (bv - av);
      out[m++] = {a.p + (b.p - a.p) * t, a.uv + (b.uv - a.uv) * t};
    }
  }
  return m;
}

}  // namespace

void UiMesh::Emit(Vec2 p, Vec2 uv, Color c, UiPage page) {
  // An override alpha of 0.5 on a vertex alpha of 0.8 gives 0.4, before tint and group alpha.
  if (state.overrideColor) c = {state.color.r, state.color.g, state.color.b, state.color.a * c.a};
  c = {c.r * state.tint.r, c.g * state.tint.g, c.b * state.tint.b, c.a * state.tint.a * state.alpha};
  out_.push_back({p + state.offset, uv, c, page});
}

void UiMesh::AddRect(const Rect& rect, Vec2 uvTopLeft, Vec2 uvBottomRight, Color bottom, Color top, UiPage page) {
  Rect r{rect.min + state.offset, rect.max + state.offset};
  Rect shown = state.clipped ? r.Intersection(state.clip) : r;
  if (shown.IsEmpty() || std::max(bottom.a, top.a) * state.alpha <= 0) return;
  // Measured against the uncut rectangle: if the left quarter is clipped away, u starts at 0.25
  // and the picture keeps its scale. v runs down from the top edge.
  auto uvAt = [&](Vec2 p) {
    const float u = r.Width() > 0 ? (p.x - r.min.x) / r.Width() : 0.0f;
    const float v = r.Height() > 0 ? (r.max.y - p.y) / r.Height() : 0.0f;
    return Vec2{Lerp(uvTopLeft.x, uvBottomRight.x, u), Lerp(uvTopLeft.y, uvBottomRight.y, v)};
  };
  const Vec2 offset = state.offset;
  state.offset = {};
  const Vec2 corners[4] = {shown.min, {shown.max.x, shown.min.y}, shown.max, {shown.min.x, shown.max.y}};
  for (Vec2 p : corners) {
    const float t = r.Height() > 0 ? (p.y - r.min.y) / r.Height() : 0.0f;
    Emit(p, uvAt(p), bottom == top ? bottom : Lerp(bottom, top, t), page);
  }
  state.offset = offset;
}

void UiMesh::AddPolygon(std::span<const Vec2> corners, std::span<const Vec2> uvs, Color color, UiPage page) {
  if (corners.size() < 3 || corners.size() > 8 || color.a * state.alpha <= 0) return;
  // Each clip step adds at most one corner to a convex polygon, so 8 corners grow to 12 at most
  // and fit.
  std::array<ClipVertex, 16> a{}, b{};
  size_t n = corners.size();
  for (size_t i = 0; i < n; ++i) a[i] = {corners[i] + state.offset, uvs[i]};
  if (state.clipped) {
    n = ClipAgainst(a.data(), n, b.data(), 0, state.clip.min.x, 1);
    n = ClipAgainst(b.data(), n, a.data(), 0, state.clip.max.x, -1);
    n = ClipAgainst(a.data(), n, b.data(), 1, state.clip.min.y, 1);
    n = ClipAgainst(b.data(), n, a.data(), 1, state.clip.max.y, -1);
  }
  if (n < 3) return;
  const Vec2 offset = state.offset;
  state.offset = {};
  // A fan of quads: each pair of triangles shares the fan's first corner; an odd one out repeats a corner.
  for (size_t i = 1; i + 1 < n; i += 2) {
    // Five corners give the quads 0,1,2,3 and 0,3,4,4.
    const size_t last = std::min(i + 2, n - 1);
    Emit(a[0].p, a[0].uv, color, page);
    Emit(a[i].p, a[i].uv, color, page);
    Emit(a[i + 1].p, a[i + 1].uv, color, page);
    Emit(a[last].p, a[last].uv, color, page);
  }
  state.offset = offset;
}

ResolvedSprite UiMesh::Sprite(std::string_view name) const {
  ResolvedSprite s;
  if (sprites_) s.uvMin = s.uvMax = sprites_->WhiteUv();
  if (name.empty()) return s;
  if (catalogue_)
    if (const SpriteInfo* info = catalogue_->Find(name)) {
      // This size wins; the atlas frame's is used only when it is zero.
      s.size = info->size;
      s.border = info->border;
    }
  if (sprites_)
    if (const SpriteFrame* frame = sprites_->Find(name)) {
      s.uvMin = frame->uvMin;
      s.uvMax = frame->uvMax;
      if (s.size == Vec2{}) s.size = frame->size;
    }
  return s;
}

}  // namespace engine

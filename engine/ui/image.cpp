/*
 * Turns an image into textured rectangles and triangles in a UiMesh. Populate chooses the path by
 * type, and each path first resolves the sprite name through the mesh to get its atlas coordinates
 * and page. Sliced cuts the rectangle into up to nine cells, while Filled draws the share held in
 * fillAmount_ as a cut rectangle or a pie slice. PreferredSize stands apart: it asks the current
 * sprite catalogue and needs no mesh.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/sprite_catalogue.h"
#include "engine/ui/ui_mesh.h"

namespace engine {
namespace {

// Where a point of the rectangle falls in the sprite's atlas coordinates.
Vec2 UvAt(const Rect& rect, const ResolvedSprite& s, Vec2 p) {
  // A rectangle without width or height maps to 0 instead of dividing by zero.
  const float u = rect.Width() > 0 ? (p.x - rect.min.x) / rect.Width() : 0.0f;
  // Measured from the top, because v runs down the atlas while y runs up.
  const float v = rect.Height() > 0 ? (rect.max.y - p.y) / rect.Height() : 0.0f;
  return {Lerp(s.uvMin.x, s.uvMax.x, u), Lerp(s.uvMin.y, s.uvMax.y, v)};
}

// The point where a ray from `centre` at `angle` (radians, counter-clockwise from +x) leaves the rectangle.
Vec2 EdgePoint(const Rect& r, Vec2 centre, float angle) {
  const Vec2 d{std::cos(angle), std::sin(angle)};
  // Becomes the distance to the nearest side the ray faces; the first side it meets is where it
  // leaves.
  float t = 1e30f;
  // Near-zero components are skipped. The cosine of a float quarter turn is slightly off zero, and
  // with the centre on a side that would give distance 0 and collapse the slice.
  if (d.x > 1e-6f) t = std::min(t, (r.max.x - centre.x) / d.x);
  if (d.x < -1e-6f) t = std::min(t, (r.min.x - centre.x) / d.x);
  if (d.y > 1e-6f) t = std::min(t, (r.max.y - centre.y) / d.y);
  if (d.y < -1e-6f) t = std::min(t, (r.min.y - centre.y) / d.y);
  return centre + d * t;
}

}  // namespace

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

Vec2 Image::PreferredSize(float) const {
  const SpriteCatalogue* catalogue = SpriteCatalogue::Current();
  const SpriteInfo* info = catalogue && !sprite.empty() ? catalogue->Find(sprite) : nullptr;
  // No catalogue, no sprite name or an unknown one all give a zero size.
  return info ? info->size : Vec2{};
}

void Image::Populate(UiMesh& mesh, const Rect& rect) {
  if (rect.IsEmpty()) return;
  switch (type) {
    case ImageType::Sliced:
      PopulateSliced(mesh, rect);
      return;
    case ImageType::Filled:
      PopulateFilled(mesh, rect);
      return;
    case ImageType::Simple: {
      const ResolvedSprite s = mesh.Sprite(sprite);
      mesh.AddRect(rect, s.uvMin, s.uvMax, color, s.page);
      return;
    }
  }
}

void Image::PopulateSliced(UiMesh& mesh, const Rect& rect) {
  const ResolvedSprite s = mesh.Sprite(sprite);
  // Without a sprite size the border shares below would divide by zero, so the image is stretched
  // whole.
  if (s.size.x <= 0 || s.size.y <= 0) {
    mesh.AddRect(rect, s.uvMin, s.uvMax, color, s.page);
    return;
  }
  // Borders shrink together when the rectangle is narrower than both of them.
  float left = s.border.x, bottom = s.border.y, right = s.border.z, top = s.border.w;
  if (left + right > rect.Width() && left + right > 0) {
    // Borders of 30 and 10 in a width of 20 are halved to 15 and 5, leaving no middle.
    const float k = rect.Width() / (left + right);
    left *= k;
    right *= k;
  }
  if (bottom + top > rect.Height() && bottom + top > 0) {
    const float k = rect.Height() / (bottom + top);
    bottom *= k;
    top *= k;
  }
  const float xs[4] = {rect.min.x, rect.min.x + left, rect.max.x - right, rect.max.x};
  const float ys[4] = {rect.min.y, rect.min.y + bottom, rect.max.y - top, rect.max.y};
  const Vec2 span = s.uvMax - s.uvMin;
  // Uses the sprite's full borders, not the shrunken ones, so a tight corner is squeezed and not
  // cropped. A border of 10 on a sprite 40 wide with a span of 0.4 ends 0.1 in.
  const float us[4] = {s.uvMin.x, s.uvMin.x + span.x * s.border.x / s.size.x, s.uvMax.x - span.x * s.border.z / s.size.x,
                       s.uvMax.x};
  // v runs down the atlas while y runs up the screen.
  const float vs[4] = {s.uvMax.y, s.uvMax.y - span.y * s.border.y / s.size.y, s.uvMin.y + span.y * s.border.w / s.size.y,
                       s.uvMin.y};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const Rect cell{{xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}};
      // Skips cells of missing borders and of a middle that shrank to nothing.
      if (cell.IsEmpty()) continue;
      // Row 0 is the bottom one and vs falls as rows rise, so vs[row + 1] is the cell's top edge.
      mesh.AddRect(cell, {us[col], vs[row + 1]}, {us[col + 1], vs[row]}, color, s.page);
    }
}

void Image::PopulateFilled(UiMesh& mesh, const Rect& rect) {
  const ResolvedSprite s = mesh.Sprite(sprite);
  const float amount = fillAmount_;
  if (amount <= 0) return;
  if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
    Rect part = rect;
    if (fillMethod == FillMethod::Horizontal) {
      // At 0.25 of a width of 200, origin 1 keeps the last 50. Other origins fill from the left.
      if (fillOrigin == 1) part.min.x = rect.max.x - rect.Width() * amount;
      else part.max.x = rect.min.x + rect.Width() * amount;
    } else {
      if (fillOrigin == 1) part.min.y = rect.max.y - rect.Height() * amount;
      else part.max.y = rect.min.y + rect.Height() * amount;
    }
    // Coordinates come from the whole rectangle, so a partial fill uncovers the sprite without
    // squeezing it.
    mesh.AddRect(part, UvAt(rect, s, {part.min.x, part.max.y}), UvAt(rect, s, {part.max.x, part.min.y}), color, s.page);
    return;
  }

  // Radial: a pie slice of the rectangle, as a fan from the centre through the rectangle's corners
  // that fall inside the sweep.
  const Vec2 corners[4] = {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
  Vec2 centre;
  float start, sweep, sign;
  if (fillMethod == FillMethod::Radial90) {
    // Wraps negative origins too: -1 becomes 3, where a plain remainder would index before the
    // array.
    const int origin = ((fillOrigin % 4) + 4) % 4;
    centre = corners[origin];
    start = static_cast<float>(origin) * kPi * 0.5f;  // along the edge leaving the corner counter-clockwise
    sign = fillClockwise ? -1.0f : 1.0f;
    // Clockwise begins on the corner's other edge and turns back: origin 0 runs from 90 degrees
    // down to 0.
    if (fillClockwise) start += kPi * 0.5f;
    sweep = kPi * 0.5f;
  } else {
    centre = rect.Center();
    sign = fillClockwise ? -1.0f : 1.0f;
    start = kPi * 0.5f + sign * static_cast<float>(((fillOrigin % 4) + 4) % 4) * kPi * 0.5f;
    sweep = 2 * kPi;
  }
  const float end = sweep * amount;
  struct Corner {
    float at;
    Vec2 p;
  };
  Corner inside[4];
  int count = 0;
  for (const Vec2& c : corners) {
    // A Radial90 centre is itself a corner and has no direction from itself.
    if (c == centre) continue;
    // How far into the sweep the corner lies, in the turning direction, wrapped to one full turn.
    // For a square with Radial90 the opposite corner lies at 45 degrees: 0.4 (36 degrees) misses
    // it, 0.6 (54 degrees) includes it.
    float a = (std::atan2(c.y - centre.y, c.x - centre.x) - start) * sign;
    a = std::fmod(a, 2 * kPi);
    if (a < 0) a += 2 * kPi;
    // The margin drops corners lying on the start or end ray, since EdgePoint adds those points
    // already.
    if (a > 1e-5f && a < end - 1e-5f) inside[count++] = {a, c};
  }
  // Sorted by angle, because the fan must visit corners in turning order, not array order.
  for (int i = 1; i < count; ++i)
    for (int j = i; j > 0 && inside[j].at < inside[j - 1].at; --j) std::swap(inside[j], inside[j - 1]);
  // Needs at most seven: the centre, two edge points and four corners.
  Vec2 polygon[8];
  int n = 0;
  polygon[n++] = centre;
  polygon[n++] = EdgePoint(rect, centre, start);
  for (int i = 0; i < count; ++i) polygon[n++] = inside[i].p;
  polygon[n++] = EdgePoint(rect, centre, start + sign * end);
  // A full turn would close on itself; two halves draw it.
  if (end >= 2 * kPi - 1e-4f) {
    // Only Radial360 gets here, as Radial90 sweeps no more than a quarter turn.
    mesh.AddRect(rect, s.uvMin, s.uvMax, color, s.page);
    return;
  }
  // Split a wide fan into triangles so each polygon stays convex.
  for (int i = 1; i + 1 < n; ++i) {
    // Half a Radial360 from the top has five points, centre included, and gives three triangles.
    const Vec2 tri[3] = {polygon[0], polygon[i], polygon[i + 1]};
    const Vec2 uvs[3] = {UvAt(rect, s, tri[0]), UvAt(rect, s, tri[1]), UvAt(rect, s, tri[2])};
    mesh.AddPolygon(tri, uvs, color, s.page);
  }
}

}  // namespace engine

#pragma once
// An axis-aligned rectangle: the UI's measure of everything (a rectangle's extent, a mask, a hit).
// Reference pixels on a canvas unless a caller says otherwise; y up.
#include <algorithm>

#include "engine/math/math.h"

namespace engine {

struct Rect {
  Vec2 min, max;

  static Rect FromPositionSize(Vec2 position, Vec2 size) { return {position, position + size}; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  // Edges included on the bottom and left, excluded on the top and right, so that two rectangles
  // sharing an edge never both hold a point on it.
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  Rect Intersection(const Rect& o) const {
    return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)}, {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
  }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine

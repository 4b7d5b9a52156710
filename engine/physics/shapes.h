#pragma once
// World-space shapes, in metres: what colliders become once their transform is applied, and what
// queries test against them.
#include <variant>

#include "engine/math/math.h"

namespace engine {

struct Aabb {
  Vec3 min;
  Vec3 max;
  // Touching boxes overlap. A box with a NaN corner overlaps nothing.
  bool Overlaps(const Aabb& o) const {
    return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y && min.z <= o.max.z &&
           max.z >= o.min.z;
  }
  Aabb Union(const Aabb& o) const {
    return {{std::min(min.x, o.min.x), std::min(min.y, o.min.y), std::min(min.z, o.min.z)},
            {std::max(max.x, o.max.x), std::max(max.y, o.max.y), std::max(max.z, o.max.z)}};
  }
};

struct Sphere {
  Vec3 center;
  float radius = 0;
};

// A box turned by a rotation. `axes` are the box's own x, y and z in world space, of unit length;
// `halfExtents` are measured along them.
struct OrientedBox {
  Vec3 center;
  Vec3 axes[3] = {Vec3::Right(), Vec3::Up(), Vec3::Forward()};
  Vec3 halfExtents;

  static OrientedBox AxisAligned(Vec3 center, Vec3 halfExtents) { return {center, {Vec3::Right(), Vec3::Up(), Vec3::Forward()}, halfExtents}; }
  // A world point in the box's own frame: coordinates along the axes, from the centre.
  Vec3 ToLocal(Vec3 world) const {
    Vec3 d = world - center;
    return {Dot(d, axes[0]), Dot(d, axes[1]), Dot(d, axes[2])};
  }
  Vec3 DirectionToLocal(Vec3 world) const { return {Dot(world, axes[0]), Dot(world, axes[1]), Dot(world, axes[2])}; }
};

// Every point within `radius` of the segment from `a` to `b` (the centres of its two caps).
struct Capsule {
  Vec3 a;
  Vec3 b;
  float radius = 0;
};

using Shape = std::variant<Sphere, OrientedBox, Capsule>;

Aabb BoundsOf(const Shape& shape);

}  // namespace engine

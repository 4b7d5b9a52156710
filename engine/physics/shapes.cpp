/*
 * Computes the world axis-aligned box enclosing a shape, with one overload for each type the
 * variant can hold.
 */
#include "engine/physics/shapes.h"

#include <cmath>

namespace engine {
namespace {

Aabb Bounds(const Sphere& s) {
  Vec3 r{s.radius, s.radius, s.radius};
  return {s.center - r, s.center + r};
}

Aabb Bounds(const OrientedBox& b) {
  Vec3 reach;
  const Vec3& h = b.halfExtents;
  // Absolute values make every box axis add to the reach, which gives the farthest corner: half
  // extents of 1 turned 45 degrees about y reach about 1.41 along x.
  reach.x = std::fabs(b.axes[0].x) * h.x + std::fabs(b.axes[1].x) * h.y + std::fabs(b.axes[2].x) * h.z;
  reach.y = std::fabs(b.axes[0].y) * h.x + std::fabs(b.axes[1].y) * h.y + std::fabs(b.axes[2].y) * h.z;
  reach.z = std::fabs(b.axes[0].z) * h.x + std::fabs(b.axes[1].z) * h.y + std::fabs(b.axes[2].z) * h.z;
  return {b.center - reach, b.center + reach};
}

Aabb Bounds(const Capsule& c) {
  Vec3 r{c.radius, c.radius, c.radius};
  // Bounds the two cap centres first, then grows by the radius.
  Aabb ends{{std::min(c.a.x, c.b.x), std::min(c.a.y, c.b.y), std::min(c.a.z, c.b.z)},
            {std::max(c.a.x, c.b.x), std::max(c.a.y, c.b.y), std::max(c.a.z, c.b.z)}};
  return {ends.min - r, ends.max + r};
}

}  // namespace

Aabb BoundsOf(const Shape& shape) {
  return std::visit([](const auto& s) { return Bounds(s); }, shape);
}

}  // namespace engine

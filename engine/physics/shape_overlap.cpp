/*
 * Decides whether two shapes meet by dispatching on both their types. Pairs with a sphere or
 * capsule compare a squared distance from the centre or core segment with a squared reach, which
 * avoids a square root; two boxes are tried against separating axes. Each mixed pair is worked out
 * in one order only, and the swapped overloads forward to it.
 */
#include "engine/physics/shape_overlap.h"

#include <cmath>

#include "engine/physics/closest_points.h"

namespace engine {
namespace {

bool Test(const Sphere& a, const Sphere& b) {
  // Radii 1 and 2 with centres 3 apart compare 9 with 9, so touching counts.
  float reach = a.radius + b.radius;
  return (a.center - b.center).LengthSquared() <= reach * reach;
}

bool Test(const Sphere& s, const OrientedBox& b) { return PointBoxDistanceSquared(s.center, b) <= s.radius * s.radius; }

bool Test(const Sphere& s, const Capsule& c) {
  float reach = s.radius + c.radius;
  return PointSegmentDistanceSquared(s.center, c.a, c.b) <= reach * reach;
}

bool Test(const Capsule& a, const Capsule& b) {
  float reach = a.radius + b.radius;
  return SegmentSegmentDistanceSquared(a.a, a.b, b.a, b.b) <= reach * reach;
}

bool Test(const Capsule& c, const OrientedBox& b) { return SegmentBoxDistanceSquared(c.a, c.b, b) <= c.radius * c.radius; }

bool Test(const OrientedBox& a, const OrientedBox& b) {
  // Separating axes: the three face normals of each box and the nine cross products of their edges.
  // The small term added to |R| keeps near-parallel edges, whose cross products vanish, from
  // reporting a separation that is only rounding.
  constexpr float kParallel = 1e-6f;
  float r[3][3], absR[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      // Holds b's axes in a's frame; the centre offset below is put in that frame too.
      r[i][j] = Dot(a.axes[i], b.axes[j]);
      absR[i][j] = std::fabs(r[i][j]) + kParallel;
    }
  Vec3 between = b.center - a.center;
  float t[3] = {Dot(between, a.axes[0]), Dot(between, a.axes[1]), Dot(between, a.axes[2])};
  float ea[3] = {a.halfExtents.x, a.halfExtents.y, a.halfExtents.z};
  float eb[3] = {b.halfExtents.x, b.halfExtents.y, b.halfExtents.z};

  // Face normals of a. Aligned unit cubes 1.5 apart along x give 1.5 against 0.5 + 0.5, so they
  // are separate.
  for (int i = 0; i < 3; ++i) {
    float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
    if (std::fabs(t[i]) > ea[i] + rb) return false;
  }
  // Face normals of b: column j of r projects the offset from a's frame onto that axis.
  for (int j = 0; j < 3; ++j) {
    float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
    if (std::fabs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > ra + eb[j]) return false;
  }
  // The cross product of a's edge i and b's edge j has no part along either edge, so only the
  // other two extents of each box count. It is not normalised, as its length scales both sides
  // alike.
  for (int i = 0; i < 3; ++i) {
    int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
      float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
      if (std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) return false;
    }
  }
  return true;
}

// The remaining orders of the mixed pairs.
bool Test(const OrientedBox& b, const Sphere& s) { return Test(s, b); }
bool Test(const Capsule& c, const Sphere& s) { return Test(s, c); }
bool Test(const OrientedBox& b, const Capsule& c) { return Test(c, b); }

}  // namespace

bool Overlaps(const Shape& a, const Shape& b) {
  return std::visit([](const auto& x, const auto& y) { return Test(x, y); }, a, b);
}

}  // namespace engine

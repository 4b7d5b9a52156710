#include "engine/physics/closest_points.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

constexpr float kDegenerate = 1e-12f;

// Squared distance from a point in a box's own frame to the box.
float LocalPointBoxDistanceSquared(Vec3 p, Vec3 h) {
  float dx = std::max(std::fabs(p.x) - h.x, 0.0f);
  float dy = std::max(std::fabs(p.y) - h.y, 0.0f);
  float dz = std::max(std::fabs(p.z) - h.z, 0.0f);
  return dx * dx + dy * dy + dz * dz;
}

}  // namespace

Vec3 ClosestPointOnSegment(Vec3 point, Vec3 a, Vec3 b) {
  Vec3 ab = b - a;
  float lengthSquared = ab.LengthSquared();
  if (lengthSquared <= kDegenerate) return a;
  return a + ab * Clamp01(Dot(point - a, ab) / lengthSquared);
}

float PointSegmentDistanceSquared(Vec3 point, Vec3 a, Vec3 b) {
  return (point - ClosestPointOnSegment(point, a, b)).LengthSquared();
}

float SegmentSegmentDistanceSquared(Vec3 a0, Vec3 a1, Vec3 b0, Vec3 b1) {
  // The closest parameters s on a and t on b minimise |a(s) - b(t)|; when one is clamped to an end,
  // the other is recomputed for that end.
  Vec3 da = a1 - a0, db = b1 - b0, r = a0 - b0;
  float aa = da.LengthSquared(), bb = db.LengthSquared(), f = Dot(db, r);
  float s = 0, t = 0;
  if (aa <= kDegenerate && bb <= kDegenerate) return r.LengthSquared();
  if (aa <= kDegenerate) {
    t = Clamp01(f / bb);
  } else {
    float c = Dot(da, r);
    if (bb <= kDegenerate) {
      s = Clamp01(-c / aa);
    } else {
      float ab = Dot(da, db);
      float denominator = aa * bb - ab * ab;
      // Parallel segments: any s gives the same distance once t is clamped, so take the start.
      s = denominator > kDegenerate * aa * bb ? Clamp01((ab * f - c * bb) / denominator) : 0.0f;
      t = (ab * s + f) / bb;
      if (t < 0) {
        t = 0;
        s = Clamp01(-c / aa);
      } else if (t > 1) {
        t = 1;
        s = Clamp01((ab - c) / aa);
      }
    }
  }
  return ((a0 + da * s) - (b0 + db * t)).LengthSquared();
}

float PointBoxDistanceSquared(Vec3 point, const OrientedBox& box) {
  return LocalPointBoxDistanceSquared(box.ToLocal(point), box.halfExtents);
}

float SegmentBoxDistanceSquared(Vec3 a, Vec3 b, const OrientedBox& box) {
  // In the box's frame the squared distance along the segment, f(t), is a sum over the three axes of
  // (how far the point lies beyond the slab)^2: convex, and quadratic between the parameters where
  // the segment crosses a face plane. Minimising each quadratic piece gives the exact distance.
  Vec3 p = box.ToLocal(a);
  Vec3 d = box.ToLocal(b) - p;
  const Vec3& h = box.halfExtents;
  float breaks[8] = {0, 1};
  int count = 2;
  for (int axis = 0; axis < 3; ++axis) {
    float da = d[axis];
    if (std::fabs(da) <= kDegenerate) continue;
    for (float plane : {-h[axis], h[axis]}) {
      float t = (plane - p[axis]) / da;
      if (t > 0 && t < 1) breaks[count++] = t;
    }
  }
  // At most eight values: an insertion sort.
  for (int i = 1; i < count; ++i)
    for (int j = i; j > 0 && breaks[j] < breaks[j - 1]; --j) std::swap(breaks[j], breaks[j - 1]);
  auto at = [&](float t) { return LocalPointBoxDistanceSquared(p + d * t, h); };
  float best = std::numeric_limits<float>::infinity();
  for (int i = 0; i + 1 < count; ++i) {
    float t0 = breaks[i], t1 = breaks[i + 1];
    float middle = 0.5f * (t0 + t1);
    float quadratic = 0, linear = 0;  // f(t) = quadratic t^2 + linear t + constant on this piece
    for (int axis = 0; axis < 3; ++axis) {
      float x = p[axis] + d[axis] * middle;
      float beyond;
      if (x > h[axis]) beyond = p[axis] - h[axis];
      else if (x < -h[axis]) beyond = p[axis] + h[axis];
      else continue;
      quadratic += d[axis] * d[axis];
      linear += 2 * d[axis] * beyond;
    }
    float t = quadratic > kDegenerate ? std::clamp(-linear / (2 * quadratic), t0, t1) : t0;
    best = std::min({best, at(t), at(t1)});
  }
  return best;
}

}  // namespace engine

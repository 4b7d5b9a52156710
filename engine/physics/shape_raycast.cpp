#include "engine/physics/shape_raycast.h"

#include <cmath>
#include <utility>

#include "engine/physics/closest_points.h"

namespace engine {
namespace {

constexpr float kParallel = 1e-9f;

// The first entry of a ray starting outside the sphere; none if it misses or starts inside.
std::optional<ShapeHit> EnterSphere(const Ray& ray, Vec3 center, float radius) {
  Vec3 m = ray.origin - center;
  float c = m.LengthSquared() - radius * radius;
  if (c < 0) return std::nullopt;  // inside
  float b = Dot(m, ray.direction);
  if (b > 0) return std::nullopt;  // outside and moving away
  float discriminant = b * b - c;
  if (discriminant < 0) return std::nullopt;
  float t = std::max(-b - std::sqrt(discriminant), 0.0f);
  Vec3 normal = (ray.At(t) - center).Normalized();
  return ShapeHit{t, normal};
}

std::optional<ShapeHit> Cast(const Ray& ray, const Sphere& s) { return EnterSphere(ray, s.center, s.radius); }

std::optional<ShapeHit> Cast(const Ray& ray, const OrientedBox& box) {
  // Slabs in the box's frame: the ray is inside the box between the last entry and the first exit.
  Vec3 o = box.ToLocal(ray.origin);
  Vec3 d = box.DirectionToLocal(ray.direction);
  float enter = -INFINITY, leave = INFINITY;
  int enterAxis = -1;
  float enterSign = 0;
  for (int axis = 0; axis < 3; ++axis) {
    float h = box.halfExtents[axis];
    if (std::fabs(d[axis]) < kParallel) {
      if (std::fabs(o[axis]) > h) return std::nullopt;
      continue;
    }
    float sign = d[axis] > 0 ? -1.0f : 1.0f;  // the face met first is the one facing the ray
    float tNear = (sign * h - o[axis]) / d[axis];
    float tFar = (-sign * h - o[axis]) / d[axis];
    if (tNear > enter) {
      enter = tNear;
      enterAxis = axis;
      enterSign = sign;
    }
    leave = std::min(leave, tFar);
    if (enter > leave) return std::nullopt;
  }
  if (enterAxis < 0 || enter < 0) return std::nullopt;  // behind the ray, or the origin is inside
  return ShapeHit{enter, box.axes[enterAxis] * enterSign};
}

std::optional<ShapeHit> Cast(const Ray& ray, const Capsule& c) {
  if (PointSegmentDistanceSquared(ray.origin, c.a, c.b) < c.radius * c.radius) return std::nullopt;
  // The capsule is the union of its two end spheres and the cylinder between them, and the ray starts
  // outside all three: its first entry into the union is the earliest entry into any of them. The
  // cylinder's flat ends lie inside the spheres, so only its curved side needs testing.
  std::optional<ShapeHit> best = EnterSphere(ray, c.a, c.radius);
  auto keep = [&best](std::optional<ShapeHit> hit) {
    if (hit && (!best || hit->distance < best->distance)) best = hit;
  };
  keep(EnterSphere(ray, c.b, c.radius));
  Vec3 axis = c.b - c.a;
  float length = axis.Length();
  if (length > kParallel) {
    axis = axis / length;
    Vec3 m = ray.origin - c.a;
    Vec3 dAcross = ray.direction - axis * Dot(ray.direction, axis);
    Vec3 mAcross = m - axis * Dot(m, axis);
    float qa = dAcross.LengthSquared();
    float qb = Dot(mAcross, dAcross);
    float qc = mAcross.LengthSquared() - c.radius * c.radius;
    float discriminant = qb * qb - qa * qc;
    if (qa > kParallel && discriminant >= 0) {
      float t = (-qb - std::sqrt(discriminant)) / qa;
      float along = Dot(m + ray.direction * t, axis);
      if (t >= 0 && along >= 0 && along <= length) {
        Vec3 point = ray.At(t);
        keep(ShapeHit{t, (point - (c.a + axis * along)).Normalized()});
      }
    }
  }
  return best;
}

}  // namespace

std::optional<ShapeHit> Raycast(const Ray& ray, const Shape& shape, float maxDistance) {
  std::optional<ShapeHit> hit = std::visit([&ray](const auto& s) { return Cast(ray, s); }, shape);
  if (hit && hit->distance > maxDistance) return std::nullopt;
  return hit;
}

std::optional<RaySpan> RaySpanIn(const Ray& ray, const Aabb& bounds, float maxDistance) {
  RaySpan span{0, maxDistance};
  for (int axis = 0; axis < 3; ++axis) {
    float o = ray.origin[axis], d = ray.direction[axis];
    if (std::fabs(d) < kParallel) {
      if (!(o >= bounds.min[axis] && o <= bounds.max[axis])) return std::nullopt;
      continue;
    }
    float t0 = (bounds.min[axis] - o) / d, t1 = (bounds.max[axis] - o) / d;
    if (t0 > t1) std::swap(t0, t1);
    span.enter = std::max(span.enter, t0);
    span.leave = std::min(span.leave, t1);
    if (!(span.enter <= span.leave)) return std::nullopt;
  }
  return span;
}

}  // namespace engine

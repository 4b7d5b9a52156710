#pragma once
// Where a ray first enters a world-space shape. A ray that starts inside a shape does not hit it, so
// a ray cast out of a volume reports what lies beyond, not the volume itself.
#include <optional>

#include "engine/physics/shapes.h"
#include "engine/math/ray.h"

namespace engine {

struct ShapeHit {
  float distance = 0;  // metres along the ray
  Vec3 normal;         // unit length, facing back towards the ray's origin side
};

// `ray.direction` must be of unit length; hits further than `maxDistance` are ignored.
std::optional<ShapeHit> Raycast(const Ray& ray, const Shape& shape, float maxDistance);
// The stretch of the ray, within [0, maxDistance], that lies inside the box; none if it misses.
struct RaySpan {
  float enter = 0, leave = 0;  // metres along the ray
};
std::optional<RaySpan> RaySpanIn(const Ray& ray, const Aabb& bounds, float maxDistance);

}  // namespace engine

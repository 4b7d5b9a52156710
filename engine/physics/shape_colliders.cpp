/*
 * Turns each collider's local sizes into a world-space shape at the given centre, rotation and
 * scale.
 */
#include "engine/physics/shape_colliders.h"

#include <algorithm>

namespace engine {

Shape SphereCollider::ShapeAt(Vec3 worldCenter, const Quat&, Vec3 scale) const {
  return Sphere{worldCenter, radius * std::max({scale.x, scale.y, scale.z})};
}

Shape BoxCollider::ShapeAt(Vec3 worldCenter, const Quat& rotation, Vec3 scale) const {
  return OrientedBox{worldCenter,
                     {rotation * Vec3::Right(), rotation * Vec3::Up(), rotation * Vec3::Forward()},
                     Scale(size, scale) * 0.5f};
}

Shape CapsuleCollider::ShapeAt(Vec3 worldCenter, const Quat& rotation, Vec3 scale) const {
  float worldRadius = radius * std::max(scale.x, scale.z);
  // Half the distance between cap centres: radius 0.5 and height 2 at scale 1 give 0.5. The clamp
  // at 0 turns a short capsule into a sphere.
  float halfSegment = std::max(0.5f * height * scale.y - worldRadius, 0.0f);
  Vec3 up = rotation * Vec3::Up();
  return Capsule{worldCenter - up * halfSegment, worldCenter + up * halfSegment, worldRadius};
}

}  // namespace engine

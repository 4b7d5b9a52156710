#pragma once
// The three collider shapes. Sizes are in metres before the object's scale; a scaled object scales
// its collider (a sphere by the largest of the three scale factors, a capsule's radius by the larger
// of x and z and its height by y). Content refuses negative sizes.
#include "engine/physics/collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;  // metres

 protected:
  Shape ShapeAt(Vec3 worldCenter, const Quat& rotation, Vec3 scale) const override;
};

// Turns with its object: an oriented box.
class BoxCollider : public Collider {
 public:
  Vec3 size{1, 1, 1};  // full edge lengths along the object's x, y and z, metres

 protected:
  Shape ShapeAt(Vec3 worldCenter, const Quat& rotation, Vec3 scale) const override;
};

// Upright along its object's y axis, turning with it. A height below twice the radius makes a sphere.
class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;  // metres
  float height = 2.0f;  // metres, from the bottom of one cap to the top of the other

 protected:
  Shape ShapeAt(Vec3 worldCenter, const Quat& rotation, Vec3 scale) const override;
};

}  // namespace engine

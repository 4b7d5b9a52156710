#pragma once
// The base of every collider: a shape placed by its object's transform, taking part in trigger
// contacts and queries while it is enabled and its object is active in the hierarchy.
//
// A collider joins its world's PhysicsSystem (found with PhysicsSystem::Of(world)) when it is
// activated while enabled, or enabled while active, and leaves it when disabled, deactivated or
// destroyed; leaving ends its contacts at once. Its layer and tag are its object's.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/reflection.h"
#include "engine/math/math.h"
#include "engine/physics/shapes.h"

namespace engine {

class PhysicsSystem;
class Broadphase;

class Collider : public Component {
 public:
  Collider();

  // Offset of the shape's centre from the object's origin, in the object's own (scaled, rotated) space.
  Vec3 center;
  // A trigger reports contacts begin and end. A pair of colliders of which neither is a trigger
  // reports nothing: bodies are kinematic and nothing pushes anything.
  bool isTrigger = false;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  int layer() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  // The shape in world space, from the transform as it stands now.
  Shape WorldShape() const;
  // The shape's centre in world space, from the transform as it stands now.
  Vec3 WorldCenter() const;

  // The order colliders were made in: query results and contact notices follow it.
  uint64_t madeOrder() const { return madeOrder_; }

  void OnActivate() override;
  void OnDeactivate() override;

 protected:
  // The shape for a world centre, the object's world rotation and its lossy (world) scale.
  virtual Shape ShapeAt(Vec3 worldCenter, const Quat& rotation, Vec3 scale) const = 0;

 private:
  friend class PhysicsSystem;
  friend class Broadphase;
  friend void RegisterPhysicsTypes(TypeRegistry& registry);

  bool enabled_ = true;
  uint64_t madeOrder_;
  PhysicsSystem* system_ = nullptr;  // the system it is registered with, if any
  uint32_t proxy_ = 0;               // its slot in that system's broadphase
};

}  // namespace engine

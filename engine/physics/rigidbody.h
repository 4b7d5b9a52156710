#pragma once
// A kinematic body: each physics step moves its object's transform by velocity x scaled frame time,
// before contacts are worked out, so a paused world (time scale 0) holds it still. Nothing pushes it.
#include "engine/core/component.h"
#include "engine/math/math.h"

namespace engine {

class PhysicsSystem;

class Rigidbody : public Component {
 public:
  Vec3 velocity;  // metres per second, in world space

  void OnActivate() override;
  void OnDeactivate() override;

 private:
  friend class PhysicsSystem;
  PhysicsSystem* system_ = nullptr;
};

}  // namespace engine

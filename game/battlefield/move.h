#pragma once
// The invaders' straight-line mover: while enabled and not stopped, it turns its object to face the
// destination (in the ground plane) and advances along its facing by Speed x the scaled frame time.
// It has no arrival logic: the invader reads remainingDistance and picks its next destination.
#include "engine/core/component.h"
#include "engine/math/math.h"

namespace game {

class Move : public engine::Component {
 public:
  // Metres per second; authored on the template, then set every frame by the invader.
  float Speed = 1;
  bool isStopped = false;
  // The engine's components have no switch of their own; a disabled mover stays where it is.
  bool enabled = true;

  void SetDestination(engine::Vec3 destination);
  // Straight-line distance from the object to its destination, metres.
  float remainingDistance() const;
  engine::Vec3 Destination() const { return target; }

  void OnActivate() override { isStopped = false; }
  void OnUpdate() override;

 private:
  void FaceTarget();
  engine::Vec3 target;
};

}  // namespace game

/*
 * Joins a body to its world's physics system while active; in a world without one it stays
 * unregistered.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/world.h"
#include "engine/physics/physics_system.h"

namespace engine {

void Rigidbody::OnActivate() {
  if (system_) return;
  if (PhysicsSystem* system = PhysicsSystem::Of(world())) system->Register(*this);
}

void Rigidbody::OnDeactivate() {
  if (system_) system_->Unregister(*this);
}

}  // namespace engine

#pragma once
// Registration of the physics components for content.
#include "engine/core/reflection.h"

namespace engine {

// "Collider" (abstract: "Center", "IsTrigger", "Enabled"), "SphereCollider" ("Radius"),
// "BoxCollider" ("Size"), "CapsuleCollider" ("Radius", "Height") and "Rigidbody" ("Velocity").
// Negative sizes are refused when content loads.
void RegisterPhysicsTypes(TypeRegistry& registry);

}  // namespace engine

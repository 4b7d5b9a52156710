/*
 * Keeps a collider registered with its world's PhysicsSystem while it is enabled on an active
 * object, and derives its world-space shape from the transform. The system sets and clears system_
 * as it registers and unregisters, so the methods here test that pointer to avoid joining twice or
 * leaving twice.
 */
#include "engine/physics/collider.h"

#include "engine/core/context.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics_system.h"

namespace engine {
namespace {

uint64_t NextColliderOrder() {
  static InContext<uint64_t> next{0};
  return ++next();
}

}  // namespace

Collider::Collider() : madeOrder_(NextColliderOrder()) {}

int Collider::layer() const { return gameObject().layer; }
const std::string& Collider::tag() const { return gameObject().tag; }
bool Collider::CompareTag(std::string_view tag) const { return gameObject().tag == tag; }

void Collider::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (!IsCreated() || !gameObject().ActiveInHierarchy()) return;
  if (enabled) {
    if (PhysicsSystem* system = PhysicsSystem::Of(world())) system->Register(*this);
  } else if (system_) {
    system_->Unregister(*this);
  }
}

void Collider::OnActivate() {
  // The system may already have registered this collider itself; a second Register would add
  // another broadphase slot and count it twice.
  if (!enabled_ || system_) return;
  if (PhysicsSystem* system = PhysicsSystem::Of(world())) system->Register(*this);
}

void Collider::OnDeactivate() {
  if (system_) system_->Unregister(*this);
}

Vec3 Collider::WorldCenter() const {
  const Transform& t = transform();
  return t.Position() + t.Rotation() * Scale(t.LossyScale(), center);
}

Shape Collider::WorldShape() const {
  const Transform& t = transform();
  Quat rotation = t.Rotation();
  Vec3 scale = t.LossyScale();
  Vec3 worldCenter = t.Position() + rotation * Scale(scale, center);
  // Sizes take the scale's magnitude while the centre keeps its sign: a scale of -2 with center.x
  // 1 offsets by -2 but sizes by 2.
  return ShapeAt(worldCenter, rotation, {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
}

}  // namespace engine

#include "game/battlefield/move.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace game {
namespace {

constexpr float kFacingEpsilon = 1e-6f;

}  // namespace

void Move::SetDestination(engine::Vec3 destination) {
  target = destination;
  FaceTarget();
}

float Move::remainingDistance() const { return engine::Distance(transform().Position(), target); }

void Move::FaceTarget() {
  engine::Transform& t = transform();
  engine::Vec3 flat = target - t.Position();
  flat.y = 0;
  // Standing on the destination: keep the facing it has rather than turn towards nowhere.
  if (flat.LengthSquared() < kFacingEpsilon) return;
  t.SetRotation(engine::Quat::LookRotation(flat.Normalized()));
}

void Move::OnUpdate() {
  if (!enabled || isStopped) return;
  FaceTarget();
  engine::Transform& t = transform();
  t.SetPosition(t.Position() + t.Forward() * (Speed * world().time().deltaTime));
}

}  // namespace game

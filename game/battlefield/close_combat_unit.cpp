/*
 * Carries an invader through contact, blows, death and recycling, with each kind layering its
 * animation or boss-bar calls over the base behaviour. Touching a Guard's collider sets the
 * target, the animation's blow damages it, and OnTarget lets go once it has died. Because
 * SetTarget is virtual, letting go in the base class also runs the soldier's change of animation.
 */
#include "game/battlefield/close_combat_unit.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "game/battlefield/battlefield.h"
#include "game/core/extension.h"
#include "game/core/pool_manager.h"
#include "game/core/tags.h"

namespace game {
namespace {

constexpr float kBossBarDelaySeconds = 3;

void FaceFlat(engine::Transform& self, engine::Vec3 at) {
  engine::Vec3 flat = at - self.Position();
  flat.y = 0;
  // Below a flat distance of 1 mm (1e-6 squared) there is no usable direction, so the present
  // rotation is kept.
  if (flat.LengthSquared() > 1e-6f) self.SetRotation(engine::Quat::LookRotation(flat.Normalized()));
}

}  // namespace

// ---- CloseCombatUnit --------------------------------------------------------------------------------

void CloseCombatUnit::Die() {
  Unit::Die();
  Invoke(RECYCLE, RecycleTime);
}

void CloseCombatUnit::OnTarget() {
  Killable* fought = target();
  if (fought && !fought->IsAlive) SetTarget(nullptr);
}

// A Dammage of 2.9 deals 2, and a blow that lands with no target does nothing.
void CloseCombatUnit::AttackMeleeOneHand() {
  // Invaders' blows carry the player as their source: a Guard they kill falls without a die sound.
  if (Killable* fought = target()) fought->TakeDamage(static_cast<int>(std::trunc(Dammage)), DammageSource::Player);
}

void CloseCombatUnit::SetTarget(Killable* newTarget) {
  Unit::SetTarget(newTarget);
  if (newTarget) FaceFlat(transform(), newTarget->transform().Position());
}

void CloseCombatUnit::Recycle() {
  PoolManager::Despawn(*this);
  // Raised after the despawn, so listeners hear of an invader that has already been handed back to
  // the pool.
  Battlefield::OnRecycled().Raise(*this);
}

void CloseCombatUnit::OnTriggerBegin(const engine::TriggerContact& contact) {
  if (!contact.other || !contact.other->CompareTag(Tags::GUARD)) return;
  if (auto* guard = contact.other->GetComponent<Killable>()) SetTarget(guard);
}

// ---- Soldier ----------------------------------------------------------------------------------------

void Soldier::Die() {
  CloseCombatUnit::Die();
  if (engine::Animator* animator = Animator.Get()) Extension::SFDie(*animator, true);
}

void Soldier::OnGameOver() {
  CloseCombatUnit::OnGameOver();
  // The dead are skipped so that the idle animation does not replace their fall.
  if (!IsAlive) return;
  if (engine::Animator* animator = Animator.Get()) Extension::SFHidle(*animator);
}

void Soldier::SetWayPoint() {
  if (engine::Animator* animator = Animator.Get()) animator->transform().localPosition = engine::Vec3{};
  CloseCombatUnit::SetWayPoint();
}

// Losing the target goes through Move() instead of the combat animation; without an animator
// neither happens, though the target itself has already changed.
void Soldier::SetTarget(Killable* newTarget) {
  CloseCombatUnit::SetTarget(newTarget);
  engine::Animator* animator = Animator.Get();
  if (!animator) return;
  if (newTarget)
    Extension::SFCombat(*animator, WeaponType, MeleeType);
  else
    Move();
}

// ---- Giant ------------------------------------------------------------------------------------------

bool Giant::TakeDamage(int damage, DammageSource source) {
  const bool tookEffect = Soldier::TakeDamage(damage, source);
  // The bar is told only after the base call, and only of damage that took effect.
  if (tookEffect && Battlefield::Hooks().bossTakeDammage) Battlefield::Hooks().bossTakeDammage(*this);
  return tookEffect;
}

void Giant::Die() {
  Soldier::Die();
  if (Battlefield::Hooks().bossClear) Battlefield::Hooks().bossClear();
}

void Giant::Respawned() {
  Soldier::Respawned();
  if (Battlefield::Hooks().bossGoInDelayed) Battlefield::Hooks().bossGoInDelayed(kBossBarDelaySeconds);
}

}  // namespace game

/*
 * Runs a shield cycle on two timers, choosing between them by whether the sphere's object is
 * active. While the sphere stands, trigger contacts add its one shared modifier to units that
 * enter and take it from those that leave. Dismissal strips the modifier through a physics query
 * and starts an animation, whose end deactivates the object through DisableEvent. The magician's
 * own immunity also rests on IsKillable, which is switched alongside the sphere.
 */
#include "game/battlefield/magician.h"

#include "engine/core/context.h"

#include <vector>

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/physics_system.h"
#include "game/battlefield/modifier.h"
#include "game/core/extension.h"
#include "game/core/game_manager.h"
#include "game/core/tags.h"

namespace game {

// ---- MagicSphereShield ------------------------------------------------------------------------------

void MagicSphereShield::OnCreate() { modifier = std::make_shared<UnvulnerableModifier>(); }

void MagicSphereShield::OnTriggerBegin(const engine::TriggerContact& contact) {
  if (!contact.other || !contact.other->CompareTag(Tags::UNIT)) return;
  if (auto* killable = contact.other->GetComponent<Killable>()) killable->AddModifier(modifier);
}

void MagicSphereShield::OnTriggerEnd(const engine::TriggerContact& contact) {
  if (!contact.other || !contact.other->CompareTag(Tags::UNIT)) return;
  if (auto* killable = contact.other->GetComponent<Killable>()) killable->RemoveModifier(modifier);
}

void MagicSphereShield::Desinvoke() {
  RemoveFromOverlapping();
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(DESINVOKE_TRIGGER);
}

void MagicSphereShield::DisableEvent() { gameObject().SetActive(false); }

// Covers the sphere being switched off without a dismissal, as at a respawn or game over. After a
// Desinvoke this is a second pass, harmless because RemoveModifier accepts a modifier that is not
// listed.
void MagicSphereShield::OnDeactivate() { RemoveFromOverlapping(); }

void MagicSphereShield::RemoveFromOverlapping() {
  if (!modifier) return;
  engine::PhysicsSystem* physics = engine::PhysicsSystem::Of(world());
  if (!physics) return;
  // Reused: a shield is dismissed every few seconds in a battle.
  static engine::InContext<std::vector<engine::Collider*>> scratch;
  std::vector<engine::Collider*>& overlapping = scratch();
  const engine::Transform& t = transform();
  // The search radius is the sphere's world scale on x: at a scale of 4 it reaches 4 units from
  // the centre.
  physics->OverlapSphere(t.Position(), t.LossyScale().x, engine::LayerMask::All(), overlapping);
  for (engine::Collider* collider : overlapping) {
    engine::GameObject& other = collider->gameObject();
    if (!other.CompareTag(Tags::UNIT)) continue;
    if (auto* killable = other.GetComponent<Killable>()) killable->RemoveModifier(modifier);
  }
}

// ---- Magician ---------------------------------------------------------------------------------------

bool Magician::IsShielded() const {
  const MagicSphereShield* shield = Shield.Get();
  return shield && shield->gameObject().ActiveSelf();
}

void Magician::SetShieldActive(bool on) {
  if (MagicSphereShield* shield = Shield.Get()) shield->gameObject().SetActive(on);
}

void Magician::Respawned() {
  CloseCombatUnit::Respawned();
  // The first wait is random so that magicians released together do not raise their shields in
  // step. With SpellCoolDown 3 it lies between 2 and 8 seconds.
  spellCoolDown_ = engine::Random::Global().Range(0.0f, 2 * SpellCoolDown) + 2;
  SetShieldActive(false);
}

void Magician::OnUpdate() {
  CloseCombatUnit::OnUpdate();
  if (!IsAlive || GameManager::State() != GameState::PLAY) return;
  const float dt = world().time().deltaTime;
  if (IsShielded()) {
    spellDuration_ -= dt;
    if (spellDuration_ > 0) return;
    // The sphere stays active until its animation ends, so this branch keeps running after the
    // dismissal. Refilling the timer stops Desinvoke from being called again on each of those
    // frames.
    spellDuration_ = SpellDuration;
    if (MagicSphereShield* shield = Shield.Get()) shield->Desinvoke();
    IsKillable = true;
  } else {
    // Counts down only once the sphere's object is inactive, so the dismissal animation adds to
    // the time between shields.
    spellCoolDown_ -= dt;
    if (spellCoolDown_ > 0) return;
    SetShieldActive(true);
    IsKillable = false;
    spellCoolDown_ = SpellCoolDown;
    spellDuration_ = SpellDuration;
  }
}

void Magician::Die() {
  CloseCombatUnit::Die();
  if (engine::Animator* animator = Animator.Get()) Extension::SFDie(*animator, true);
  if (MagicSphereShield* shield = Shield.Get(); shield && shield->gameObject().ActiveSelf()) shield->Desinvoke();
}

void Magician::OnGameOver() {
  Unit::OnGameOver();
  if (IsAlive)
    if (engine::Animator* animator = Animator.Get()) Extension::SFHidle(*animator);
  // Switched off directly, with no dismissal animation; OnDeactivate still takes the modifier from
  // the units inside.
  if (IsShielded()) SetShieldActive(false);
}

void Magician::OnTarget() {
  CloseCombatUnit::OnTarget();
  if (engine::Animator* animator = Animator.Get()) Extension::SFCombat(*animator, WeaponType, MeleeType);
}

void Magician::SetWayPoint() {
  if (engine::Animator* animator = Animator.Get()) animator->transform().localPosition = engine::Vec3{};
  Unit::SetWayPoint();
  if (engine::Animator* animator = Animator.Get()) Extension::SFWalk(*animator);
}

}  // namespace game

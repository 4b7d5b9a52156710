/*
 * Drives a pooled bullet through its cycle: activation launches it and starts a flight timer, and
 * the first accepted contact replaces that timer with a shorter one. Both end in Despawn.
 */
#include "game/spells/bullet.h"

#include "engine/core/game_object.h"
#include "game/battlefield/killable.h"
#include "game/core/extension.h"
#include "game/core/particle_effect.h"
#include "game/core/pool_manager.h"
#include "game/core/tags.h"
#include "game/spells/projectile_contact.h"
#include "game/spells/spell_kill_report.h"

namespace game {

void Bullet::OnActivate() {
  // The previous impact switched it off, and pooled bullets are reused.
  if (_collider) _collider->SetEnabled(true);
  if (_rigidbody) _rigidbody->velocity = {0, 0, -Speed};
  Invoke("Despawn", FlightTime);
}

void Bullet::OnDeactivate() { CancelInvoke(); }

void Bullet::OnTriggerBegin(const engine::TriggerContact& contact) {
  // A disabled collider marks a spent bullet, so further contacts do no damage.
  if (!_collider || !_collider->enabled() || !IsProjectileContact(contact, ContactLayers)) return;
  if (ExplosionPrefab) PoolManager::Spawn(*ExplosionPrefab, contact.other->transform().Position() + engine::Vec3{0, 1, 0});
  if (contact.other->CompareTag(Tags::UNIT))
    if (Killable* target = contact.other->GetComponent<Killable>())
      if (HitKills(*target, Dammage)) ReportSpellKills("SpellGunShots", 1);
  if (_rigidbody) _rigidbody->velocity = {};
  _collider->SetEnabled(false);
  // Drops the flight timer: after a hit at 5 of 6 seconds it would recycle the bullet at 6 instead
  // of 7.
  CancelInvoke();
  Invoke("Despawn", kRecycleDelay);
}

void Bullet::Despawn() {
  if (gameObject().ActiveSelf()) Extension::Recycle(*this);
}

}  // namespace game

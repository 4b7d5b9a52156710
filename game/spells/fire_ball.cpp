/*
 * Moves a pooled fireball by timers: Go holds it still, AddVelocity launches it and schedules its
 * return. Contacts burst an explosion, and one with a unit also ends the flight, with a splash if
 * the direct hit kills.
 */
#include "game/spells/fire_ball.h"

#include "engine/core/game_object.h"
#include "engine/physics/physics_system.h"
#include "game/battlefield/killable.h"
#include "game/core/extension.h"
#include "game/core/particle_effect.h"
#include "game/core/pool_manager.h"
#include "game/core/tags.h"
#include "game/services/audio_manager.h"
#include "game/spells/projectile_contact.h"
#include "game/spells/spell_kill_report.h"

namespace game {
namespace {

// Plays one random clip of the list; a null pick or a missing audio manager means no sound.
void PlayOneOf(const std::vector<engine::AudioClipPtr>& clips) {
  const engine::AudioClipPtr* clip = Extension::Random(clips);
  AudioManager* audio = AudioManager::Instance();
  if (clip && audio) audio->PlaySPellsFX(*clip);
}

}  // namespace

void FireBall::Go() {
  if (Rigidbody) Rigidbody->velocity = {};
  Invoke("AddVelocity", Delay);
}

void FireBall::AddVelocity() {
  if (Rigidbody) Rigidbody->velocity = {0, 0, -Speed};
  PlayOneOf(CastSFX);
  Invoke("Despawn", FlightTime);
}

void FireBall::Despawn() {
  // Keeps a fireball that is already inactive from being recycled a second time.
  if (gameObject().ActiveSelf()) Extension::Recycle(*this);
}

void FireBall::OnTriggerBegin(const engine::TriggerContact& contact) {
  if (!gameObject().ActiveInHierarchy() || !IsProjectileContact(contact, ContactLayers)) return;
  const engine::Vec3 at = contact.other->transform().Position() + engine::Vec3{0, 1, 0};
  if (ExplosionPrefab) PoolManager::Spawn(*ExplosionPrefab, at);
  // Anything but a unit gets only the explosion; the fireball flies on and its flight timer stays
  // pending.
  if (!contact.other->CompareTag(Tags::UNIT)) return;
  PlayOneOf(HitSFX);
  if (Killable* target = contact.other->GetComponent<Killable>())
    if (target->TakeDamage(kDirectDammage, Killable::DammageSource::Player) && target->currentLife <= 0) Splash(at);
  Despawn();
}

void FireBall::Splash(engine::Vec3 at) {
  engine::PhysicsSystem* physics = engine::PhysicsSystem::Of(world());
  if (!physics) return;
  // The query writes into a fixed array of kMaxSplashTargets entries. Only the first `found`
  // belong to this splash; those after them may be left from an earlier one.
  const size_t found = physics->OverlapSphere(at, Radius, LayerMask, std::span<engine::Collider*>(hits()));
  for (size_t i = 0; i < found; ++i) {
    Killable* killable = hits()[i]->gameObject().GetComponent<Killable>();
    if (!killable) continue;
    killable->TakeDamage(kSplashDammage, Killable::DammageSource::Player);
    if (killable->currentLife <= 0) ReportSpellKills("SpellFireBall", 1);
  }
}

// A pooled fireball comes back still, with nothing pending from its last flight.
void FireBall::OnDeactivate() {
  // Clears a pending launch or return, which would otherwise fire during the fireball's next use.
  CancelInvoke();
  if (Rigidbody) Rigidbody->velocity = {};
}

}  // namespace game

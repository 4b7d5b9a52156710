/*
 * Turns the start of the gesture into a ground point, shows the area effect there, then asks the
 * physics system for the colliders within Radius and heals those tagged as Guards. The area effect
 * comes before the checks for physics and settings, so it can show even when nobody can be healed.
 */
#include "game/spells/spell_heal.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics_system.h"
#include "game/battlefield/killable.h"
#include "game/core/game_settings.h"
#include "game/core/particle_effect.h"
#include "game/core/pool_manager.h"
#include "game/core/tags.h"

namespace game {

void SpellHeal::Activate(const GestureData& gesture) {
  Spell::Activate(gesture);
  const engine::Vec3 p = GetPositionOnGround(gesture.BeginPosition);
  if (HealEffectArea) PoolManager::Spawn(*HealEffectArea, p);
  engine::World* world = engine::World::Current();
  engine::PhysicsSystem* physics = world ? engine::PhysicsSystem::Of(*world) : nullptr;
  GameSettings* settings = GameSettings::Instance();
  if (!physics || !settings) return;
  physics->OverlapSphere(p, static_cast<float>(Radius), settings->GuardsLayerMask, hits());
  for (engine::Collider* collider : hits()) {
    if (!collider->CompareTag(Tags::GUARD)) continue;
    engine::GameObject& guard = collider->gameObject();
    if (Killable* killable = guard.GetComponent<Killable>()) killable->Heal(HealPoints);
    // The heal is already applied here, so a missing unit effect costs only the visuals.
    if (!HealEffectUnit) continue;
    // The effect keeps its template's rotation but takes the Guard's position and scale.
    if (ParticleEffect* effect = PoolManager::Spawn(*HealEffectUnit, guard.transform().Position(),
                                                    HealEffectUnit->transform().localRotation))
      effect->transform().localScale = guard.transform().localScale;
  }
}

}  // namespace game

/*
 * Strikes the units in a box once, a short delay after activation, then lingers and returns to the
 * pool.
 */
#include "game/spells/light_ray.h"

#include "engine/core/game_object.h"
#include "engine/physics/physics_system.h"
#include "game/battlefield/unit.h"
#include "game/core/extension.h"
#include "game/core/game_settings.h"
#include "game/core/particle_effect.h"
#include "game/core/pool_manager.h"
#include "game/spells/spell_kill_report.h"

namespace game {

void LightRay::OnActivate() { StartRoutine(Strike()); }

// The returned list is a reused buffer that the next call clears, so finish with it before
// querying again or suspending.
const std::vector<engine::Collider*>& LightRay::CollidersInBand(engine::LayerMask layers) {
  hits().clear();
  if (engine::PhysicsSystem* physics = engine::PhysicsSystem::Of(world()))
    physics->OverlapBox(transform().Position(), HitBox, layers, hits());
  return hits();
}

engine::Routine LightRay::Strike() {
  co_await engine::Seconds{kStrikeDelay};
  if (GameSettings* settings = GameSettings::Instance()) {
    for (engine::Collider* collider : CollidersInBand(settings->UnitLayerMask)) {
      // MaxKill is itself the countdown, so it must be set again before a pooled ray is reused.
      if (MaxKill < 1) break;
      Unit* unit = collider->gameObject().GetComponent<Unit>();
      // A unit whose TakeDamage returns false uses up none of MaxKill and gets no report or
      // effect.
      if (!unit || !unit->TakeDamage(Dammage, Killable::DammageSource::Player)) continue;
      --MaxKill;
      ReportSpellKills("SpellLightRay", 1);
      if (HitEffectPrefab) PoolManager::Spawn(*HitEffectPrefab, unit->transform().Position() + engine::Vec3{0, 1, 0});
    }
  }
  co_await engine::Seconds{kLinger};
  Extension::Recycle(*this);
}

}  // namespace game

/*
 * Resolves the star's impact with one sphere query, damaging units one by one and counting those
 * left without life.
 */
#include "game/spells/falling_star.h"

#include "engine/core/game_object.h"
#include "engine/physics/physics_system.h"
#include "game/battlefield/unit.h"
#include "game/core/extension.h"
#include "game/core/game_settings.h"
#include "game/core/tags.h"
#include "game/spells/spell_kill_report.h"

namespace game {

void FallingStar::Hit() {
  engine::PhysicsSystem* physics = engine::PhysicsSystem::Of(world());
  GameSettings* settings = GameSettings::Instance();
  int kill = 0;
  if (physics && settings) {
    physics->OverlapSphere(transform().Position(), Radius, settings->UnitLayerMask, hits());
    for (engine::Collider* collider : hits()) {
      if (collider->CompareTag(Tags::UNIT))
        if (Unit* unit = collider->gameObject().GetComponent<Unit>()) {
          unit->TakeDamage(Dammage, Killable::DammageSource::Player);
          if (unit->currentLife <= 0) ++kill;
        }
      // Checked after each collider: with MaxKill 2, the second kill ends the loop and later units
      // take no damage.
      if (kill >= MaxKill) break;
    }
  }
  // Outside the block above, so a count of 0 is reported even without physics or settings.
  ReportSpellKills("SpellFallingStar", kill);
}

void FallingStar::Despawn() { Extension::Recycle(*this); }

}  // namespace game

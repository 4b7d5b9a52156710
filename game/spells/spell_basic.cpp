/*
 * Casts the direct strike: a ray from the camera through the pointer picks a collider on the unit
 * layers, and the Unit on it takes the damage. The base step runs between the hit test and the
 * damage, so a ray that meets nothing costs neither sound nor cooldown.
 */
#include "game/spells/spell_basic.h"

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/physics/physics_system.h"
#include "game/battlefield/unit.h"
#include "game/core/game_settings.h"
#include "game/core/particle_effect.h"
#include "game/core/pool_manager.h"
#include "game/core/vell_camera.h"
#include "game/spells/spell_kill_report.h"

namespace game {
namespace {

// Where the pointer is now: the first touch on a touch screen, else the mouse; a gesture whose
// fingers have all gone strikes where it ended.
engine::Vec2 PointerPosition(const GestureData& gesture) {
  const engine::Input& input = engine::Input::Current();
  if (input.TouchCount() > 0) return input.GetTouch(0).position;
  if (input.MousePresent()) return input.MousePosition();
  return gesture.EndPosition;
}

}  // namespace

void SpellBasic::Activate(const GestureData& gesture) {
  engine::World* world = engine::World::Current();
  engine::PhysicsSystem* physics = world ? engine::PhysicsSystem::Of(*world) : nullptr;
  engine::Camera* camera = VellCamera::main();
  GameSettings* settings = GameSettings::Instance();
  if (!physics || !camera || !settings) return;
  const engine::Ray ray = camera->ScreenPointToRay(PointerPosition(gesture), engine::Screen::ReferenceSize());
  const std::optional<engine::RaycastHit> hit =
      physics->Raycast(ray, std::numeric_limits<float>::infinity(), settings->UnitLayerMask);
  if (!hit) return;
  // From here on the cast is spent, even if the collider carries no Unit or the unit refuses the
  // damage.
  Spell::Activate(gesture);
  Unit* unit = hit->collider->gameObject().GetComponent<Unit>();
  if (!unit) return;
  // Read before the damage, so that hitting a unit already at 0 life is not reported as another
  // kill.
  const bool wasStanding = unit->currentLife > 0;
  if (!unit->TakeDamage(Dammage, Killable::DammageSource::Player)) return;
  if (HitPrefab) PoolManager::Spawn(*HitPrefab, hit->point);
  if (wasStanding && unit->currentLife <= 0) ReportSpellKills(SpellEntityKey, 1);
}

}  // namespace game

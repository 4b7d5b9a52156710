/*
 * Runs a healing pass beside the inherited light ray, as a second routine started on the same
 * activation.
 */
#include "game/spells/divine_light.h"

#include "engine/core/game_object.h"
#include "game/battlefield/guard.h"
#include "game/core/game_settings.h"

namespace game {

void DivineLight::OnActivate() {
  LightRay::OnActivate();
  StartRoutine(HealGuards());
}

engine::Routine DivineLight::HealGuards() {
  co_await engine::NextFrame{};
  // CollidersInBand returns a reused list, so the loop must not wait: Strike could refill it
  // meanwhile.
  if (GameSettings* settings = GameSettings::Instance())
    for (engine::Collider* collider : CollidersInBand(settings->GuardsLayerMask))
      if (Guard* guard = collider->gameObject().GetComponent<Guard>()) guard->Heal(Heal);
}

}  // namespace game

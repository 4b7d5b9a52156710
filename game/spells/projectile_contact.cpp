/*
 * Filters trigger contacts: terrain is ruled out by its tag, even when its layer is in
 * contactLayers.
 */
#include "game/spells/projectile_contact.h"

#include "engine/core/game_object.h"
#include "game/core/tags.h"

namespace game {

bool IsProjectileContact(const engine::TriggerContact& contact, engine::LayerMask contactLayers) {
  const engine::GameObject& other = *contact.other;
  return !other.CompareTag(Tags::TERRAIN) && contactLayers.Contains(other.layer);
}

}  // namespace game

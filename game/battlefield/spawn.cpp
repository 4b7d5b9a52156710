/*
 * Keeps the list of spawn points that random releases draw from. Membership follows creation and
 * destruction, not activity, so a point stays eligible after OnCreate deactivates its object.
 */
#include "game/battlefield/spawn.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "game/core/extension.h"
#include "game/battlefield/invader_release.h"

namespace game {

Spawn* Spawn::RandomOne() {
  Spawn* const* chosen = Extension::Random(spawns());
  return chosen ? *chosen : nullptr;
}

Unit* Spawn::SpawnRandomly(const Unit& unitTemplate) {
  return ReleaseInvaderRandomly(unitTemplate, std::nullopt);
}

void Spawn::OnCreate() {
  spawns().push_back(this);
  gameObject().SetActive(false);
}

void Spawn::OnDestroy() { std::erase(spawns(), this); }

}  // namespace game

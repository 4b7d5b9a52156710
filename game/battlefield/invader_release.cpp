/*
 * Takes a unit from the pool and stamps its wave before raising OnSpawned, so listeners already
 * see the WaveIndex it was given.
 */
#include "game/battlefield/invader_release.h"

#include "game/battlefield/battlefield.h"
#include "game/battlefield/spawn.h"
#include "game/battlefield/unit.h"
#include "game/core/pool_manager.h"

namespace game {

Unit* ReleaseInvader(const Unit& unitTemplate, engine::Vec3 position, engine::Quat rotation, std::optional<int> wave) {
  Unit* unit = PoolManager::Spawn(unitTemplate, position, rotation);
  if (!unit) return nullptr;
  if (wave) unit->WaveIndex = *wave;
  // Listeners get -1 when no wave was given, which keeps a release outside waves distinct from
  // wave 0.
  Battlefield::OnSpawned().Raise(*unit, wave.value_or(-1));
  return unit;
}

Unit* ReleaseInvaderRandomly(const Unit& unitTemplate, std::optional<int> wave) {
  Spawn* point = Spawn::RandomOne();
  if (!point) return nullptr;
  const engine::Transform& t = point->transform();
  return ReleaseInvader(unitTemplate, t.Position(), t.Rotation(), wave);
}

}  // namespace game

#include "game/battlefield/invader_release.h"

#include "game/battlefield/battlefield.h"
#include "game/battlefield/spawn.h"
#include "game/battlefield/unit.h"
#include "game/core/pool_manager.h"

namespace game {

Unit* ReleaseInvader(const Unit& unitTemplate, engine::Vec3 position, engine::Quat rotation, std::optional<int> wave) {
  Unit* unit = PoolManager::Spawn(unitTemplate, position, rotation);
  if (!unit) return nullptr;
  // A pooled invader may have lived in a wave before: one released outside waves must not count
  // against that wave's key, which a live wave may hold by now.
  unit->WaveIndex = wave.value_or(Unit::kNoWave);
  Battlefield::OnSpawned().Raise(*unit, unit->WaveIndex);
  return unit;
}

Unit* ReleaseInvaderRandomly(const Unit& unitTemplate, std::optional<int> wave) {
  Spawn* point = Spawn::RandomOne();
  if (!point) return nullptr;
  const engine::Transform& t = point->transform();
  return ReleaseInvader(unitTemplate, t.Position(), t.Rotation(), wave);
}

}  // namespace game

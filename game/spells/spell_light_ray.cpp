/*
 * Places the band by the gesture's ground depth alone, centred at x 0. SpawnBand is static and
 * sets only placement, leaving the strength values to its caller, so other ray spells can share
 * it.
 */
#include "game/spells/spell_light_ray.h"

#include "game/core/pool_manager.h"

namespace game {

game::LightRay* SpellLightRay::SpawnBand(const game::LightRay& original, const GestureData& gesture) {
  constexpr float kBandHeight = 1.5f;
  const engine::Vec3 p = GetPositionOnGround(gesture.BeginPosition);
  game::LightRay* ray = PoolManager::Spawn(original, engine::Vec3{0, kBandHeight, p.z});
  if (!ray) return nullptr;
  // Written for both cases, so a mirror left from an earlier use cannot persist.
  ray->transform().localScale = gesture.Direction == SwipeDirection::Right ? engine::Vec3{-1, 1, 1} : engine::Vec3{1, 1, 1};
  return ray;
}

void SpellLightRay::Activate(const GestureData& gesture) {
  Spell::Activate(gesture);
  if (!LightRay) return;
  if (game::LightRay* ray = SpawnBand(*LightRay, gesture)) {
    ray->MaxKill = MaxKill;
    ray->Dammage = Dammage;
  }
}

}  // namespace game

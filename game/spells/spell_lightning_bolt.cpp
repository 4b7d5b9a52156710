/*
 * Spawns the bolt on the spawn line at the gesture's ground x, ignoring the gesture's depth, and
 * then gives it this rank's kill limit and damage. Without a template or settings no bolt appears.
 */
#include "game/spells/spell_lightning_bolt.h"

#include "game/core/game_settings.h"
#include "game/core/pool_manager.h"

namespace game {

void SpellLightningBolt::Activate(const GestureData& gesture) {
  constexpr float kBoltHeight = 2.0f;
  Spell::Activate(gesture);
  GameSettings* settings = GameSettings::Instance();
  if (!LightningBoltPrefab || !settings) return;
  const float x = GetPositionOnGround(gesture.BeginPosition).x;
  if (LightningBolt* bolt = PoolManager::Spawn(*LightningBoltPrefab, engine::Vec3{x, kBoltHeight, settings->ZSpawn})) {
    bolt->MaxKill = MaxKill;
    bolt->Dammage = Dammage;
  }
}

}  // namespace game

/*
 * Places one pooled battery on the spawn line and hands it the bullet count, time span and damage.
 * Only x comes from the gesture; the depth is the settings' ZSpawn.
 */
#include "game/spells/spell_gun_shots.h"

#include "game/core/game_settings.h"
#include "game/core/pool_manager.h"

namespace game {

void SpellGunShots::Activate(const GestureData& gesture) {
  constexpr float kBatteryHeight = 1.5f;
  Spell::Activate(gesture);
  GameSettings* settings = GameSettings::Instance();
  if (!GunShots || !settings) return;
  const float x = GetPositionOnGround(gesture.BeginPosition).x;
  if (game::GunShots* battery = PoolManager::Spawn(*GunShots, engine::Vec3{x, kBatteryHeight, settings->ZSpawn}))
    battery->Shoot(Bullets, MaxDelay, Dammage);
}

}  // namespace game

/*
 * Spawns the star at the ground point under the gesture's start, then hands it this rank's damage,
 * radius and kill limit.
 */
#include "game/spells/spell_falling_star.h"

#include "game/core/pool_manager.h"

namespace game {

void SpellFallingStar::Activate(const GestureData& gesture) {
  Spell::Activate(gesture);
  if (!FallingStar) return;
  game::FallingStar* star = PoolManager::Spawn(*FallingStar, GetPositionOnGround(gesture.BeginPosition));
  if (!star) return;
  star->Dammage = Dammage;
  star->Radius = static_cast<float>(Radius);
  star->MaxKill = MaxKill;
}

}  // namespace game

/*
 * Starts two independent things per cast: a pooled snow effect whose emission is cut short of
 * Duration, and a speed modifier that runs for the full Duration. With Duration 30 the snow falls
 * for 20 seconds; with 8 the difference is -2, so 0.1 is used.
 */
#include "game/spells/spell_snow_storm.h"

#include <algorithm>

#include "engine/particles/particle_system.h"
#include "game/battlefield/global_modifier_manager.h"
#include "game/battlefield/modifier.h"
#include "game/core/particle_effect.h"
#include "game/core/pool_manager.h"

namespace game {

void SpellSnowStorm::Activate(const GestureData& gesture) {
  // An emission needs some length: a storm authored shorter than the settling time still shows a puff.
  constexpr float kShortestSnowfall = 0.1f;
  Spell::Activate(gesture);
  if (StormEffect)
    if (ParticleEffect* storm = PoolManager::Spawn(*StormEffect, SpawnPosition, StormEffect->transform().localRotation))
      if (engine::ParticleSystem* snow = storm->ParticleSystem())
        snow->emission.duration = std::max(Duration - kSnowSettleSeconds, kShortestSnowfall);
  GlobalModifierManager* modifiers = GlobalModifierManager::Instance();
  if (!modifiers) return;
  std::shared_ptr<SpeedGlobalModifier> slow = FreshModifier();
  slow->Duration = Duration;
  // A SlowPercent of 30 gives a factor of 0.7; 150 is clamped to 100 and gives 0, never a negative
  // speed.
  slow->SpeedFactor = 1 - std::clamp(SlowPercent, 0.0f, 100.0f) / 100.0f;
  modifiers->AddModifier(std::move(slow));
}

std::shared_ptr<SpeedGlobalModifier> SpellSnowStorm::FreshModifier() {
  // The loop holds a reference, so a count of 1 means that only modifiers_ still owns the
  // modifier.
  for (const std::shared_ptr<SpeedGlobalModifier>& modifier : modifiers_)
    if (modifier.use_count() == 1) return modifier;
  return modifiers_.emplace_back(std::make_shared<SpeedGlobalModifier>());
}

}  // namespace game

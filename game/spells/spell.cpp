/*
 * Holds what the spell kinds share: the base step of a cast, which plays a sound and starts the
 * cooldown, and the mapping from a screen point to the field.
 */
#include "game/spells/spell.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/screen.h"
#include "game/core/vell_camera.h"
#include "game/services/audio_manager.h"
#include "game/spells/player_means.h"

namespace game {

void Spell::Activate(const GestureData&) {
  if (!SoundsFX.empty()) {
    int pick = engine::Random::Cosmetic().Range(0, static_cast<int>(SoundsFX.size()));
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySPellsFX(SoundsFX[pick]);
  }
  // A Cooldown of 10 with a multiplier of 0.8 gives a Load of 8.
  Load = Cooldown * PlayerMeans::CooldownMultiplier();
}

engine::Vec3 Spell::GetPositionOnGround(engine::Vec2 screenPosition) {
  constexpr float kGroundHeight = 1.0f;
  engine::Camera* camera = VellCamera::main();
  if (!camera) {
    engine::LogError("spells: no main camera to place a spell on the ground");
    return {};
  }
  // From height 11 with direction.y -0.5, the distance is (1 - 11) / -0.5 = 20, which lands at
  // height 1.
  engine::Ray ray = camera->ScreenPointToRay(screenPosition, engine::Screen::ReferenceSize());
  // The camera looks down on the field, so the ray is never parallel to the ground.
  float distance = (kGroundHeight - ray.origin.y) / ray.direction.y;
  return ray.origin + ray.direction * distance;
}

}  // namespace game

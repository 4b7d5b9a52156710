#pragma once
// What a flying spell projectile (a fireball, a bullet) takes notice of when its trigger touches
// something: nothing of the terrain, which it skims over, and nothing outside its contact layers, so
// that projectiles pass through one another and through the Guards' reach instead of bursting on them.
#include "engine/core/component.h"
#include "engine/physics/layer_mask.h"

namespace game {

bool IsProjectileContact(const engine::TriggerContact& contact, engine::LayerMask contactLayers);

}  // namespace game

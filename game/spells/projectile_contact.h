#pragma once
// What a flying spell projectile (a fireball, a bullet) takes notice of when its trigger touches
// something: nothing of the terrain, which it skims over, and nothing outside its contact layers (in the
// content: the default layer, the invaders and the Guards), so that projectiles pass through one
// another but burst on a Guard in their way as on anything else standing on the field.
#include "engine/core/component.h"
#include "engine/physics/layer_mask.h"

namespace game {

bool IsProjectileContact(const engine::TriggerContact& contact, engine::LayerMask contactLayers);

}  // namespace game

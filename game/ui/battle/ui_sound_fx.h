#pragma once
// The marker of a button that plays its own sounds: the menus' starter gives every other button the
// default click sound.
#include "engine/core/component.h"

namespace game {

class UiSoundFX : public engine::Component {};

}  // namespace game

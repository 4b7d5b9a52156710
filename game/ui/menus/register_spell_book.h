#pragma once
#include "engine/core/reflection.h"

namespace game {

// The spell book's screens and the game's toggles, by the names content uses.
void RegisterSpellBookTypes(engine::TypeRegistry& registry);

}  // namespace game

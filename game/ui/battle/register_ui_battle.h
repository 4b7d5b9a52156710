#pragma once
#include "engine/core/reflection.h"

namespace game {

// The battle's screens: the panels, their shared pieces, the HUD and the results screen.
void RegisterUiBattleTypes(engine::TypeRegistry& registry);

}  // namespace game

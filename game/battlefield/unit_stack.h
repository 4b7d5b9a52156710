#pragma once
// One scripted wave of a mission: so many invaders of one kind, with or without a magician behind them.
#include <cstdint>

#include "engine/core/object.h"

namespace game {

class Unit;

struct UnitStack {
  engine::Ref<game::Unit> Unit;
  int32_t Count = 0;
  bool HasMagician = false;
};

}  // namespace game

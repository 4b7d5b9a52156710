#pragma once
// What a recognised gesture tells its listeners. Positions are in reference pixels from the bottom
// left of the screen, y up, as the engine reports touches.
#include "engine/math/math.h"

namespace game {

enum class SwipeDirection { Up = 0, Down = 1, Left = 2, Right = 3 };

enum class GestureType { Swipe = 0, Tap = 1, Stationary = 2 };

struct GestureData {
  engine::Vec2 BeginPosition;  // where the touch began
  engine::Vec2 EndPosition;    // where it ended (swipe, tap); (0, 0) for a stationary press
  SwipeDirection Direction = SwipeDirection::Up;  // Up for taps and stationary presses
  game::GestureType GestureType = game::GestureType::Swipe;  // the kind
};

const char* ToString(SwipeDirection direction);
const char* ToString(GestureType type);

}  // namespace game

/*
 * Gives the values of the two gesture enums their names as string literals.
 */
#include "game/gestures/gesture_data.h"

namespace game {

const char* ToString(SwipeDirection direction) {
  switch (direction) {
    case SwipeDirection::Up: return "Up";
    case SwipeDirection::Down: return "Down";
    case SwipeDirection::Left: return "Left";
    case SwipeDirection::Right: return "Right";
  }
  // Reached only by a value that is no enumerator; it is named like the first one.
  return "Up";
}

const char* ToString(GestureType type) {
  switch (type) {
    case GestureType::Swipe: return "Swipe";
    case GestureType::Tap: return "Tap";
    case GestureType::Stationary: return "Stationary";
  }
  return "Swipe";
}

}  // namespace game

#pragma once
// Which gesture casts the spell of which collection, for the spell controller that casts and for any
// player (the bot) that wants a collection cast:
//   gesture             one finger      two fingers
//   tap                 collection 0    nothing
//   stationary press    collection 1    nothing
//   swipe left / right  collection 1    collection 1
//   swipe down          collection 2    collection 3
//   swipe up            nothing         nothing
// No gesture reaches collection 4: a spell active there is shown on its slot but cannot be cast.
#include <array>
#include <optional>

#include "game/gestures/gesture_data.h"

namespace game {

struct CastingGesture {
  int fingers = 1;
  GestureType type = GestureType::Tap;
  SwipeDirection direction = SwipeDirection::Up;  // swipes only
  int collection = 0;
};

// In the order a player reaching for a collection would pick: the first that casts it.
inline constexpr std::array<CastingGesture, 8> kCastingGestures = {{
    {1, GestureType::Tap, SwipeDirection::Up, 0},
    {1, GestureType::Stationary, SwipeDirection::Up, 1},
    {1, GestureType::Swipe, SwipeDirection::Left, 1},
    {1, GestureType::Swipe, SwipeDirection::Right, 1},
    {1, GestureType::Swipe, SwipeDirection::Down, 2},
    {2, GestureType::Swipe, SwipeDirection::Left, 1},
    {2, GestureType::Swipe, SwipeDirection::Right, 1},
    {2, GestureType::Swipe, SwipeDirection::Down, 3},
}};

// The collection a gesture of `fingers` casts; none for one that casts nothing.
constexpr std::optional<int> CollectionCastBy(int fingers, const GestureData& gesture) {
  for (const CastingGesture& g : kCastingGestures)
    if (g.fingers == fingers && g.type == gesture.GestureType &&
        (g.type != GestureType::Swipe || g.direction == gesture.Direction))
      return g.collection;
  return std::nullopt;
}

// The first gesture that casts `collection`; none for a collection no gesture reaches.
constexpr std::optional<CastingGesture> GestureCasting(int collection) {
  for (const CastingGesture& g : kCastingGestures)
    if (g.collection == collection) return g;
  return std::nullopt;
}

}  // namespace game

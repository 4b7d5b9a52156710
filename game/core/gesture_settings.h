#pragma once
// The thresholds by which touches are told apart. Lengths in reference pixels, durations in seconds of
// real time (gestures are judged on real time, so a paused game still reads them). Content may only
// set them above 0.
#include "engine/core/bounded_float.h"

namespace game {

struct GestureSettings {
  // A touch that travelled farther than this along either axis is a swipe.
  engine::PositiveFloat MinDistanceForSwipe{300};
  // A touch that is no swipe and lasted at most this long is a tap.
  engine::PositiveFloat MaxDurationForTap{0.25f};
  // A touch held at least this long can be a stationary press...
  engine::PositiveFloat MinDurationForStationnary{0.5f};
  // ...if it did not travel farther than this.
  engine::PositiveFloat MaxDistanceForStationnary{50};
};

}  // namespace game

#pragma once
// Follows the touch of one finger index and judges it, when it ends or is held still, as a swipe, a
// tap or a stationary press. Recorder i reports only a touch during which exactly i + 1 fingers were
// on the screen from its start to its end (or to the moment it was held still long enough): arming
// is lost as soon as the count differs, and only a new touch of that index arms it again.
//
// Lengths in reference pixels; times in seconds of real time, so a paused game still judges touches.
#include <functional>

#include "engine/input/input.h"
#include "engine/math/math.h"
#include "game/core/gesture_settings.h"
#include "game/gestures/gesture_data.h"

namespace game {

class GestureRecorder {
 public:
  explicit GestureRecorder(const GestureSettings& thresholds);

  int TouchRecordIndex = 0;
  engine::Vec2 BeginPosition;
  engine::Vec2 LastPosition;  // where the touch began, then where it ended
  double BeginTime = 0;       // real seconds since start-up
  double EndTime = 0;         // when last judged: the stationary check or the end
  std::function<void(const GestureData&)> OnGestureEnded = [](const GestureData&) {};

  // Once a frame, with the frame's touches and the real time.
  void Update(const engine::Input& input, double now);

  bool Armed() const { return fireEvent; }

 private:
  void GestureEnded();

  bool fireEvent = false;
  bool isStationary = false;
  float minDurationForStationnary;
  float maxDistanceForStationnary;
  float maxDurationForTap;
  float minDistanceForSwipe;
};

}  // namespace game

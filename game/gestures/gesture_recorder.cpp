#include "game/gestures/gesture_recorder.h"

#include <cmath>

namespace game {
namespace {

// A finger held on a phone is never quite still: it trembles by a pixel or two between frames, and a
// page's touches move in whole CSS pixels (up to 3 reference pixels each on a phone's screen). A move
// of at most this many reference pixels in one frame is still a finger at rest.
constexpr float kTremblePixels = 6;

engine::TouchPhase PhaseOf(const engine::Touch& touch) {
  if (touch.phase == engine::TouchPhase::Moved && touch.deltaPosition.Length() <= kTremblePixels)
    return engine::TouchPhase::Stationary;
  return touch.phase;
}

}  // namespace

GestureRecorder::GestureRecorder(const GestureSettings& thresholds)
    : minDurationForStationnary(thresholds.MinDurationForStationnary),
      maxDistanceForStationnary(thresholds.MaxDistanceForStationnary),
      maxDurationForTap(thresholds.MaxDurationForTap),
      minDistanceForSwipe(thresholds.MinDistanceForSwipe) {}

void GestureRecorder::Update(const engine::Input& input, double now) {
  const int fingers = TouchRecordIndex + 1;
  const int count = input.TouchCount();
  if (count < fingers) return;
  if (fireEvent) fireEvent = count == fingers;

  const engine::Touch& touch = input.GetTouch(TouchRecordIndex);
  switch (PhaseOf(touch)) {
    case engine::TouchPhase::Began:
      isStationary = true;
      BeginPosition = LastPosition = touch.position;
      BeginTime = now;
      fireEvent = count == fingers;
      break;
    case engine::TouchPhase::Stationary:
      if (!isStationary) break;
      EndTime = now;
      if (EndTime - BeginTime >= minDurationForStationnary && fireEvent) {
        if ((touch.position - BeginPosition).Length() <= maxDistanceForStationnary) {
          // Reported while the finger is still down; lifting it afterwards reports nothing.
          fireEvent = false;
          GestureEnded();
        } else {
          isStationary = false;
        }
      }
      break;
    case engine::TouchPhase::Ended:
      LastPosition = touch.position;
      EndTime = now;
      isStationary = false;
      if (fireEvent) GestureEnded();
      // The touch is over. Left armed, a next touch of this index that began while the recorder was
      // not reading (outside the battle) would be judged on this one's start when it lifts.
      fireEvent = false;
      break;
    case engine::TouchPhase::Canceled:
      // Taken away by the device (focus lost): over, and never judged.
      fireEvent = false;
      break;
    case engine::TouchPhase::Moved:
      break;
  }
}

void GestureRecorder::GestureEnded() {
  if (isStationary) {
    OnGestureEnded({BeginPosition, {0, 0}, SwipeDirection::Up, GestureType::Stationary});
    return;
  }
  const float dy = BeginPosition.y - LastPosition.y;
  const float dx = BeginPosition.x - LastPosition.x;
  if (std::fabs(dy) > minDistanceForSwipe || std::fabs(dx) > minDistanceForSwipe) {
    SwipeDirection direction;
    if (std::fabs(dy) > std::fabs(dx)) direction = dy > 0 ? SwipeDirection::Down : SwipeDirection::Up;
    else direction = dx > 0 ? SwipeDirection::Left : SwipeDirection::Right;
    OnGestureEnded({BeginPosition, LastPosition, direction, GestureType::Swipe});
    return;
  }
  if (EndTime - BeginTime <= maxDurationForTap)
    OnGestureEnded({BeginPosition, LastPosition, SwipeDirection::Up, GestureType::Tap});
}

}  // namespace game

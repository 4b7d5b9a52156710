#pragma once
// ===== Gestures ==================================================================================
// GestureManager turns the touches of a battle into gestures and publishes each on one of two
// class-wide events: one-finger gestures (recorder 0, following the first finger) and two-finger
// gestures (recorder 1, following the second). The spell controller listens; a gesture nobody
// listens to is dropped.
//
// Owns: the two recorders (class-wide; every creation of a manager replaces them with fresh ones
// reading the scene's gesture thresholds) and the two events.
// May call: the frame's input, the game state, the gesture thresholds of GameSettings.
// Must not: read anything outside PLAY: a touch that begins and ends outside a battle leaves no trace.
// Gestures are judged on real time, so a paused battle, still in PLAY, still recognises them.
// Events are raised from the frame update, in the frame of the touch's end (or its stationary moment).
// Main thread only.
// =================================================================================================
#include <array>
#include <memory>

#include "engine/core/context.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/gestures/gesture_recorder.h"

namespace game {

class GestureManager : public engine::Component {
 public:
  static constexpr int TOUCH_RECORDED = 2;
  using OnOneFingerGesture = engine::Event<const GestureData&>::Callback;
  using OnTwoFingersGesture = engine::Event<const GestureData&>::Callback;

  static inline engine::InContext<std::array<std::unique_ptr<GestureRecorder>, TOUCH_RECORDED>> GestureRecorders;
  static inline engine::InContext<engine::Event<const GestureData&>> OnOneFingerGestureEvent;
  static inline engine::InContext<engine::Event<const GestureData&>> OnTwoFingersGestureEvent;

  void OnCreate() override;
  void OnUpdate() override;
};

}  // namespace game

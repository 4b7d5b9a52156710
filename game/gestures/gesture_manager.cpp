/*
 * Builds two recorders with the scene's thresholds, feeds both the same input and clock on each
 * frame of play, and forwards what they report to the event for one finger or for two.
 */
#include "game/gestures/gesture_manager.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/core/game_manager.h"
#include "game/core/game_settings.h"

namespace game {

void GestureManager::OnCreate() {
  GestureSettings thresholds;
  // Each recorder copies these values when it is built, so a later change to the settings reaches
  // none until a manager is created again.
  if (GameSettings* settings = GameSettings::Instance()) thresholds = settings->Gesture;
  else engine::LogError("GestureManager: no GameSettings in the scene; gestures use the default thresholds");
  for (int i = 0; i < TOUCH_RECORDED; ++i) {
    GestureRecorders()[i] = std::make_unique<GestureRecorder>(thresholds);
    GestureRecorders()[i]->TouchRecordIndex = i;
  }
  GestureRecorders()[0]->OnGestureEnded = [](const GestureData& g) { OnOneFingerGestureEvent().Raise(g); };
  GestureRecorders()[1]->OnGestureEnded = [](const GestureData& g) { OnTwoFingersGestureEvent().Raise(g); };
}

void GestureManager::OnUpdate() {
  if (GameManager::State() != GameState::PLAY) return;
  const engine::Input& input = engine::Input::Current();
  const double now = world().time().realtimeSinceStartup;
  for (auto& recorder : GestureRecorders())
    if (recorder) recorder->Update(input, now);
}

}  // namespace game

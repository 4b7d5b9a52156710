/*
 * Glides a shown value to its target. Target sets the goal and raises Enable; Easing, run as a
 * routine, steps until the time is up, lands and lowers Enable.
 */
#include "game/ui/battle/progressor.h"

#include "engine/core/world.h"

namespace game {
namespace {

float FrameSeconds() {
  engine::World* world = engine::World::Current();
  return world ? world->time().deltaTime : 0;
}

}  // namespace

void Progressor::Target(float value) {
  if (value == _target) return;
  _target = value;
  _currentProgressTime = 0;
  Enable = true;
}

engine::Routine Progressor::Easing(bool infiniteLoop, float initValue, std::optional<float> refreshSeconds) {
  _currentProgressTime = 0;
  _target = initValue;
  currentProgress_ = initValue;
  if (Action) Action();
  for (;;) {
    while (Enable) {
      while (_currentProgressTime < ProgressorTime) {
        // The elapsed share applies to the distance still left: halfway through, a step covers
        // half the remainder. Such steps need not end on the target, so the assignment after the
        // loop does.
        currentProgress_ += (_target - currentProgress_) * (_currentProgressTime / ProgressorTime);
        if (Action) Action();
        _currentProgressTime += FrameSeconds();
        if (refreshSeconds) co_await engine::Seconds{*refreshSeconds};
        else co_await engine::NextFrame{};
      }
      currentProgress_ = _target;
      if (Action) Action();
      Enable = false;
    }
    if (refreshSeconds) co_await engine::Seconds{*refreshSeconds};
    else co_await engine::NextFrame{};
    if (!infiniteLoop) co_return;
  }
}

}  // namespace game

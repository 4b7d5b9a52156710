#pragma once
// Eases a displayed value towards its target: each new target restarts a ProgressorTime-long glide
// from the value reached, and the glide lands exactly on the target. The owning component runs
// Easing as one of its timed routines; Action runs after every change of the shown value.
#include <functional>
#include <optional>

#include "engine/core/routine.h"

namespace game {

class Progressor {
 public:
  explicit Progressor(std::function<void()> action) : Action(std::move(action)) {}

  float ProgressorTime = 0.25f;  // scaled seconds of one glide
  std::function<void()> Action;
  bool Enable = true;  // a glide is pending or running

  float CurrentProgress() const { return currentProgress_; }
  // A new value restarts the glide; an equal one changes nothing.
  void Target(float value);

  // Starts at initValue and glides to every target set; waits `refreshSeconds` of scaled time between
  // two steps (empty: one frame). Without infiniteLoop it ends after its first glide has landed.
  engine::Routine Easing(bool infiniteLoop, float initValue, std::optional<float> refreshSeconds);

 private:
  float _currentProgressTime = 0;
  float _target = 0;
  float currentProgress_ = 0;
};

}  // namespace game

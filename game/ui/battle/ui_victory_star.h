#pragma once
// A star of the results screen: unlit ("Disable") or lit ("Win") by its animation.
#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class UiVictoryStar : public engine::Component {
 public:
  static constexpr const char* DISABLE = "Disable";
  static constexpr const char* WIN = "Win";

  void Disable();
  void Win();

  void OnCreate() override;

 private:
  engine::Animator* Animator();
  engine::Ref<engine::Animator> animator_;
};

}  // namespace game

#pragma once
// The full-screen dimming overlay behind pop-ups and reward panels, a sibling of the panels. Fading in
// moves it among its siblings to just before the panel it dims under, so it is drawn beneath that
// panel and above everything before it; its own animation reacts to "FadeIn" and "FadeOut".
#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "game/core/singleton.h"

namespace game {

class UiFade : public Singleton<UiFade> {
 public:
  // Authored: the overlay's animation controller.
  engine::Ref<engine::Animator> Animator;

  // `speed` multiplies the overlay animation's pace.
  void FadeIn(engine::Transform& under, float speed);
  void FadeOut(float speed);
};

}  // namespace game

#pragma once
// The three stars of a mission on the HUD. Its animation receives the integer "Star" (3 at the start
// of a mission, the stars left after each fallen rank) and "GoIn" at each loss; the single stars'
// Default and Lost are called by that animation. Shown in missions only.
#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/subscription.h"
#include "game/ui/battle/ui_panel.h"

namespace game {

class UiInGameStars : public UiPanel<UiInGameStars> {
 public:
  void Default();
  // From the game manager with the stars left; only during a running mission.
  void LostStar(int star);
  void In();
  void Out();

  void OnCreate() override;

 private:
  engine::Subscription onNewGame_;
};

class UiInGameStar : public engine::Component {
 public:
  static constexpr const char* DEFAULT = "Default";
  static constexpr const char* LOST = "Lost";
  engine::Ref<engine::Animator> animator;  // authored

  void Default();
  void Lost();
};

}  // namespace game

#pragma once
// The main menu between battles (and its variant at the very first start). Besides the entry points
// to the other screens (bound in content), it shows three alerts: a spell can be bought, a spell can
// be upgraded, a quest reward waits; a rate-us button whenever the store allows a rating request; the
// leaderboard. The back key (Escape) quits the game while the menu is active.
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/subscription.h"
#include "game/ui/battle/ui_panel.h"

namespace game {

class UiHidlePanel : public UiPanel<UiHidlePanel> {
 public:
  static constexpr const char* SHOW_RATING_BUTTON = "ShowRatingButton";

  // Authored.
  engine::Ref<engine::Animator> QuestAlertButtonAnimator;
  engine::Ref<engine::Animator> SpellsAlertButtonAnimator;
  engine::Ref<engine::Animator> SpellsAlertUpgradeButtonAnimator;
  engine::Ref<engine::GameObject> RateUsButton;

  void GoIn() override;
  void InEvent() override;
  void OutEvent() override;
  void RefreshAlertButtons();
  // Takes the menu out and raises a new game `secToWait` scaled seconds later.
  void PlayMode(float secToWait);
  void ClicRateButton();
  void ShowLeaderBoard();

  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void HideAlerts();
  engine::Routine NewGameAfter(float seconds);
  engine::Subscription reviewAnswered_;
};

// The main menu of the very first start: its buttons are bound in content.
class UiHidleFirstStartPanel : public UiPanel<UiHidleFirstStartPanel> {};

}  // namespace game

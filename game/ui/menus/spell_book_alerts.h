#pragma once
// The alert badges of the spell book: one says a spell can be bought, the other that one can be
// upgraded. A badge shows by its animator's "GoIn" and goes by "GoOut"; its going-out clip ends with
// the operation "Gone" of UiAlertBadge, which switches it off, so a badge is showing exactly while its
// object is active. Rows, tabs and the main menu share the rule of ShowAlerts.
#include "engine/animation/animator.h"
#include "engine/core/component.h"

namespace game {

// On the badge's object, for its going-out clip.
class UiAlertBadge : public engine::Component {
 public:
  void Gone();
};

// Activates the badge with "GoIn".
void ShowBadge(engine::Animator* badge);
// "GoOut" to a badge that is showing; nothing to one that is not.
void SendBadgeOut(engine::Animator* badge);
// Switches the badge off at once (a row or tab coming to life shows none).
void HideBadge(engine::Animator* badge);

// What can be done shows on one badge: the buy badge while something can be bought (the upgrade
// badge then goes), else the upgrade badge while something can be upgraded.
void ShowAlerts(engine::Animator* buyBadge, engine::Animator* upgradeBadge, bool canBuy, bool canUpgrade);

}  // namespace game

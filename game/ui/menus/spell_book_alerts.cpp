/*
 * Moves badges in and out through animator triggers and the active flag of their objects.
 * ShowAlerts picks the badge and leaves the work to ShowBadge and SendBadgeOut.
 */
#include "game/ui/menus/spell_book_alerts.h"

#include "engine/core/game_object.h"

namespace game {

void UiAlertBadge::Gone() { gameObject().SetActive(false); }

void ShowBadge(engine::Animator* badge) {
  if (!badge) return;
  badge->gameObject().SetActive(true);
  // A pending "GoOut" would take the badge out again as soon as it is in.
  badge->ResetTrigger("GoOut");
  badge->SetTrigger("GoIn");
}

void SendBadgeOut(engine::Animator* badge) {
  if (!badge || !badge->gameObject().ActiveSelf()) return;
  // A "GoIn" still pending could bring the badge back after it leaves.
  badge->ResetTrigger("GoIn");
  badge->SetTrigger("GoOut");
}

void HideBadge(engine::Animator* badge) {
  if (badge) badge->gameObject().SetActive(false);
}

void ShowAlerts(engine::Animator* buyBadge, engine::Animator* upgradeBadge, bool canBuy, bool canUpgrade) {
  // With both flags true, only the buy badge comes in.
  if (canBuy) {
    ShowBadge(buyBadge);
    SendBadgeOut(upgradeBadge);
    return;
  }
  if (canUpgrade) ShowBadge(upgradeBadge);
  else SendBadgeOut(upgradeBadge);
  SendBadgeOut(buyBadge);
}

}  // namespace game

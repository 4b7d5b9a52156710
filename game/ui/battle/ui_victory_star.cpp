#include "game/ui/battle/ui_victory_star.h"

#include "engine/core/game_object.h"

namespace game {

engine::Animator* UiVictoryStar::Animator() {
  // The star may be told before its object was first shown, and so before its creation.
  if (!animator_) animator_ = gameObject().GetComponent<engine::Animator>();
  return animator_.Get();
}

void UiVictoryStar::OnCreate() { Animator(); }

void UiVictoryStar::Disable() {
  if (engine::Animator* a = Animator()) a->SetTrigger(DISABLE);
}

void UiVictoryStar::Win() {
  if (engine::Animator* a = Animator()) a->SetTrigger(WIN);
}

}  // namespace game

#include "game/ui/battle/ui_panel.h"

#include "engine/core/game_object.h"

namespace game {

engine::Animator* UiPanelBase::Animator() {
  if (!animator_) animator_ = gameObject().GetComponent<engine::Animator>();
  return animator_.Get();
}

void UiPanelBase::GoInDelayed(float second) { Invoke("GoIn", second); }

void UiPanelBase::GoIn() {
  gameObject().SetActive(true);
  if (engine::Animator* a = Animator()) a->SetTrigger(GO_IN);
}

void UiPanelBase::GoOut() {
  // A hidden panel has no way out to play; a trigger left set would take it out again as soon as it
  // next comes in.
  if (!gameObject().ActiveInHierarchy()) return;
  if (engine::Animator* a = Animator()) a->SetTrigger(GO_OUT);
}

void UiPanelBase::OutEvent() {
  gameObject().SetActive(false);
}

void UiPanelBase::InEvent() {}

void UiPanelBase::OnDestroy() { animator_.Reset(); }

}  // namespace game

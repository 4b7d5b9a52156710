/*
 * Keeps a toggle's state, its mark and its group in step. Clicks and the group's first frame
 * change state through SetIsOn, which on turning on has NotifyOn send the others back through
 * SetIsOn to go off.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

#include "engine/ui/toggle_group.h"

namespace engine {

void Toggle::SetIsOn(bool on, bool notify) {
  if (on == isOn_) return;
  ToggleGroup* g = group.Get();
  // A call without notify skips this rule, so it can leave the group with none on.
  if (!on && g && !g->allowSwitchOff && notify) {
    bool othersOn = false;
    for (Toggle* t : g->toggles_) othersOn |= t != this && t->isOn_;
    if (!othersOn) return;  // the group keeps one on
  }
  // Must precede NotifyOn: with A on and B clicked, A's SetIsOn(false) gets past the check above
  // because B already reads as on.
  isOn_ = on;
  ShowMark();
  if (on && g) g->NotifyOn(*this);
  if (!notify) return;
  onValueChanged.Invoke(OperationArg{on});
  valueChanged.Raise(on);
}

void Toggle::SetGroup(ToggleGroup* g) {
  // An inactive toggle is in no list; OnActivate adds it to the new group later.
  if (ToggleGroup* old = group.Get(); old && active_) std::erase(old->toggles_, this);
  group = g;
  if (g && active_) g->toggles_.push_back(this);
}

void Toggle::OnCreate() {
  Selectable::OnCreate();
  ShowMark();
}

void Toggle::OnActivate() {
  active_ = true;
  if (ToggleGroup* g = group.Get()) g->toggles_.push_back(this);
}

void Toggle::OnDeactivate() {
  Selectable::OnDeactivate();
  active_ = false;
  if (ToggleGroup* g = group.Get()) std::erase(g->toggles_, this);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable()) return;
  ToggleGroup* g = group.Get();
  if (g && isOn_ && !g->allowSwitchOff) return;
  SetIsOn(!isOn_);
}

void Toggle::ShowMark() {
  if (Graphic* mark = graphic.Get()) mark->tint.a = isOn_ ? 1.0f : 0.0f;
}

void ToggleGroup::NotifyOn(Toggle& on) {
  // By index: a notice may switch another toggle of the group, changing nothing in this list.
  for (size_t i = 0; i < toggles_.size(); ++i)
    if (toggles_[i] != &on && toggles_[i]->isOn_) toggles_[i]->SetIsOn(false);
}

bool ToggleGroup::AnyOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->IsOn(); });
}

void ToggleGroup::OnFirstFrame() {
  // Notifies, so subscribers hear of this default too.
  if (!allowSwitchOff && !AnyOn() && !toggles_.empty()) toggles_.front()->SetIsOn(true);
}

}  // namespace engine

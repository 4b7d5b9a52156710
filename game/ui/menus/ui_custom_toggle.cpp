/*
 * Keeps one on/off state in step across the engine toggle, isOn, the image and, for the animated
 * kind, the animator. A change reported by the engine toggle arrives in Change, which updates the
 * component and then calls the listeners. The spell book's tab adds badges that it reads from the
 * catalogue for its collection.
 */
#include "game/ui/menus/ui_custom_toggle.h"

#include "engine/core/game_object.h"
#include "game/spells/spell_collection.h"
#include "game/ui/menus/spell_book_alerts.h"

namespace game {

bool UiCustomToggle::IsOn() const {
  const engine::Toggle* t = toggle.Get();
  return t && t->IsOn();
}

void UiCustomToggle::SetIsOn(bool value) {
  // The state may be set before OnCreate has run, so the engine toggle is made here on demand;
  // OnCreate then finds it and does not listen a second time.
  if (!toggle) InitToggle();
  toggle->SetIsOn(value);
}

void UiCustomToggle::OnCreate() {
  if (!toggle) InitToggle();
  if (engine::ToggleGroup* g = group.Get()) {
    // The group is joined before the default state is set. Without a group, IsDefaultInGroup has
    // no effect.
    toggle->SetGroup(g);
    toggle->SetIsOn(IsDefaultInGroup);
  }
}

void UiCustomToggle::InitToggle() {
  engine::Toggle* t = gameObject().GetComponent<engine::Toggle>();
  if (!t) {
    t = &gameObject().AddComponent<engine::Toggle>();
    t->transition = engine::Transition::None;
  }
  toggle = t;
  // The listener captures this object, so its subscription is kept and OnDestroy resets it.
  onToggle_ = t->valueChanged.Listen([this](bool on) { Change(on); });
}

void UiCustomToggle::Change(bool value) {
  engine::Toggle* t = toggle.Get();
  if (t && group) t->interactable = !value;
  // Stored before SwapGraphic, which picks the sprite from it, and before the listeners run, so
  // they find the new state already in place.
  isOn = value;
  if (ToggleGraphic) SwapGraphic();
  OnValueChanged.Invoke(engine::OperationArg{value});
  // Already in this state when the toggle itself reported it; quietly, so the change is told once.
  if (t) t->SetIsOn(value, false);
  (value ? OnValueOn : OnValueOff).Invoke();
}

void UiCustomToggle::SwapGraphic() {
  if (!_image) _image = gameObject().GetComponent<engine::Image>();
  if (engine::Image* image = _image.Get()) image->sprite = isOn ? ToggleOnSprite : ToggleOffSprite;
}

void UiCustomToggle::OnDestroy() { onToggle_.Reset(); }

// ---- the animated toggle ------------------------------------------------------------------------------

void UiAnimatedToggle::SetIsOn(bool value) {
  UiCustomToggle::SetIsOn(value);
  // Mirrored here as well as in Change, so the animator gets the value even when the toggle
  // already had it and reports no change.
  Mirror(value);
}

void UiAnimatedToggle::Change(bool value) {
  UiCustomToggle::Change(value);
  Mirror(value);
}

void UiAnimatedToggle::Mirror(bool value) {
  if (engine::Animator* a = _animator.Get()) a->SetBool(IS_ON, value);
}

// ---- the spell book's tab -----------------------------------------------------------------------------

void UiAnimatedToggleSpellPanel::OnActivate() {
  HideBadge(_spellAlertAnimator.Get());
  HideBadge(_spellUpgradeAnimator.Get());
}

void UiAnimatedToggleSpellPanel::RefreshAlerts() {
  const SpellCollection* spells = SpellCollection::Instance();
  if (!spells) return;
  ShowAlerts(_spellAlertAnimator.Get(), _spellUpgradeAnimator.Get(), spells->PlayerCanUnlockSpell(_spellCollectionIndex),
             spells->PlayerCanUpgradeSpell(_spellCollectionIndex));
}

}  // namespace game

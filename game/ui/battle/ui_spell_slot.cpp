/*
 * Shows one spell's state on a HUD button. Outside callers push the icon, overlay and text through
 * the setters, while OnUpdate polls the controller's active spell during play and touches the
 * animator only when readiness changes. Both sides share _failInterval, the wait before Fail may
 * shake again.
 */
#include "game/ui/battle/ui_spell_slot.h"

#include "engine/core/game_object.h"
#include "game/core/game_manager.h"
#include "game/spells/spells_controller.h"

namespace game {

void UiSpellSlot::SetIcon(const std::string& sprite) {
  if (engine::Image* i = icon.Get()) i->sprite = sprite;
}

void UiSpellSlot::SetCooldown(float readiness) {
  // The overlay covers what is still missing: a readiness of 0.25 fills 0.75 of it.
  if (engine::Image* c = cooldown.Get()) c->SetFillAmount(1 - readiness);
}

float UiSpellSlot::Cooldown() const {
  const engine::Image* c = cooldown.Get();
  return c ? c->FillAmount() : 0;
}

void UiSpellSlot::SetCooldownTextEnabled(bool enabled) {
  if (engine::Text* t = CooldownText.Get()) t->gameObject().SetActive(enabled);
}

void UiSpellSlot::SetCooldownText(std::string_view text) {
  if (engine::Text* t = CooldownText.Get()) t->SetText(text);
}

void UiSpellSlot::Fail() {
  if (_failInterval > 0) return;
  _failInterval = 0.75f;
  if (engine::Animator* a = _animator.Get()) a->SetTrigger("t_fail");
}

void UiSpellSlot::OnActivate() {
  _state = State::Cooldown;
  _failInterval = 2;
}

void UiSpellSlot::OnUpdate() {
  if (GameManager::State() != GameState::PLAY) return;
  SpellsController* controller = SpellsController::Instance();
  const Spell* spell = nullptr;
  if (controller && SpellCollectionIndex >= 0 && SpellCollectionIndex < SpellsController::kCollections)
    spell = controller->ActiveSpells()[static_cast<size_t>(SpellCollectionIndex)];
  const bool ready = spell && spell->IsReady();
  engine::Animator* a = _animator.Get();
  if (_state == State::Ready && !ready) {
    if (a) a->SetBool("b_ready", false);
    _state = State::Cooldown;
    _failInterval = 0;
  } else if (_state == State::Cooldown && ready) {
    if (a) a->SetBool("b_ready", true);
    _state = State::Ready;
  }
  // Runs only in PLAY, because of the return at the top, so the wait stands still otherwise; it
  // may sink below zero, which Fail takes as free to shake.
  _failInterval -= world().time().deltaTime;
}

}  // namespace game

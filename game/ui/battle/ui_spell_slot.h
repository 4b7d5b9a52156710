#pragma once
// A spell button of the HUD: the spell's icon, an overlay filled over the part still loading, the
// seconds left as text (both written by the spell controller), "b_ready" on its animation while the
// spell can be cast, and the refusal shake ("t_fail") at most once every 0.75 s. A refusal in the
// first 2 s after the slot is shown, before any cast, does not shake; one right after a cast does.
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/spells/spell_slot.h"

namespace game {

class UiSpellSlot : public SpellSlot {
 public:
  enum class State { Cooldown = 0, Ready = 1 };

  // Authored.
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Image> cooldown;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::Text> CooldownText;

  SpellEntity* spellEntity = nullptr;
  State _state = State::Cooldown;
  float _failInterval = 0;

  void SetIcon(const std::string& sprite) override;
  void SetSpellEntity(SpellEntity* spell) override { spellEntity = spell; }
  void SetCooldown(float readiness) override;
  float Cooldown() const override;
  void SetCooldownTextEnabled(bool enabled) override;
  void SetCooldownText(std::string_view text) override;
  void Fail() override;

  void OnActivate() override;
  void OnUpdate() override;
};

}  // namespace game

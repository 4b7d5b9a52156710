#pragma once
// What the spell controller drives of a spell slot on the battle HUD: the slot of one collection
// index shows its spell's icon, the cooldown as a fill (the remaining share, 1 to 0), the remaining
// seconds as text while it cools down, and a refusal when a cast is refused. The HUD's slot derives
// from it; the controller finds every slot of the scene by this type.
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace game {

class SpellEntity;

class SpellSlot : public engine::Component {
 public:
  // The collection whose spell this slot shows. Authored.
  int SpellCollectionIndex = 0;

  virtual void SetIcon(const std::string& sprite) = 0;
  virtual void SetSpellEntity(SpellEntity* spell) = 0;
  // 1 minus the remaining share of the cooldown: 0 right after a cast, 1 when ready.
  virtual void SetCooldown(float readiness) = 0;
  // The remaining share of the cooldown, as the fill shows it.
  virtual float Cooldown() const = 0;
  virtual void SetCooldownTextEnabled(bool enabled) = 0;
  virtual void SetCooldownText(std::string_view text) = 0;
  // The refusal animation; the slot keeps a burst of refusals from restarting it every frame.
  virtual void Fail() = 0;
};

}  // namespace game

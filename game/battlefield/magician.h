#pragma once
// A magician: a hand-to-hand invader that always walks and, between cooldowns, raises a shield sphere
// around itself. While the sphere stands the magician refuses damage, and every invader inside it
// (the magician too) holds the sphere's invulnerability.
#include <cstdint>
#include <memory>

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "game/battlefield/close_combat_unit.h"

namespace game {

class UnvulnerableModifier;

class MagicSphereShield : public engine::Component {
 public:
  static constexpr const char* DESINVOKE_TRIGGER = "t_desinvoke";

  // Shared by every invader it protects.
  const std::shared_ptr<UnvulnerableModifier>& Modifier() const { return modifier; }

  // Dismissal: the protected lose the modifier at once; the object goes when the animation ends.
  void Desinvoke();
  // Called by the end of the dismissal animation.
  void DisableEvent();

  void OnCreate() override;
  void OnDeactivate() override;
  void OnTriggerBegin(const engine::TriggerContact& contact) override;
  void OnTriggerEnd(const engine::TriggerContact& contact) override;

 private:
  friend void RegisterBattlefieldTypes(engine::TypeRegistry&);
  void RemoveFromOverlapping();

  std::shared_ptr<UnvulnerableModifier> modifier;
  engine::Ref<engine::Animator> _animator;
};

class Magician : public CloseCombatUnit {
 public:
  // ---- authored ------------------------------------------------------------------------------------
  int32_t WeaponType = 0;
  engine::Ref<MagicSphereShield> Shield;
  // Seconds between the end of one shield and the next, and how long one lasts.
  float SpellCoolDown = 3;
  float SpellDuration = 2;

  float spellCoolDown() const { return spellCoolDown_; }
  bool IsShielded() const;

  void Die() override;
  void Respawned() override;
  void OnGameOver() override;
  void OnUpdate() override;
  void OnTarget() override;
  void SetWayPoint() override;

 private:
  void SetShieldActive(bool on);

  float spellCoolDown_ = 0;
  float spellDuration_ = 0;
};

}  // namespace game

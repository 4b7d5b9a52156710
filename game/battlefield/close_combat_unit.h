#pragma once
// The invaders that fight hand to hand, and their kinds: soldiers (with a weapon for their combat
// animation), the giant (the boss, shown on the boss life bar) and vehicles. An invader engages the
// Guard whose reach it touches (a newer contact replaces the current one) and keeps it until it
// dies; its blow lands when its attack animation calls for it. Dead, it returns to the pool
// RecycleTime seconds later.
#include "game/battlefield/unit.h"
#include "game/core/melee_type.h"

namespace game {

class CloseCombatUnit : public Unit {
 public:
  static constexpr const char* RECYCLE = "Recycle";

  // ---- authored ------------------------------------------------------------------------------------
  // Damage of one blow; truncated toward zero when dealt.
  float Dammage = 1;
  MeleeTypeEnum MeleeType = MeleeTypeEnum::OnHand;

  void Die() override;
  void OnTarget() override;
  void AttackMeleeOneHand() override;
  void SetTarget(Killable* newTarget) override;
  // Back to the pool.
  virtual void Recycle();

  void OnTriggerBegin(const engine::TriggerContact& contact) override;
};

class Soldier : public CloseCombatUnit {
 public:
  // Passed to the combat animation.
  int32_t WeaponType = 0;

  void Die() override;
  void OnGameOver() override;
  void SetWayPoint() override;
  void SetTarget(Killable* newTarget) override;
};

class Giant : public Soldier {
 public:
  bool TakeDamage(int damage, DammageSource source) override;
  void Die() override;
  void Respawned() override;
};

class VehiculeUnit : public CloseCombatUnit {};

}  // namespace game

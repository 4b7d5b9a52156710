#pragma once
// A defender placed in the scene: it stands at its post, watches its reach (its trigger collider),
// turns towards the first living invader inside and strikes it whenever its attack animation lands a
// blow. It shows a life bar while wounded (only during a battle, with the life-bar setting on), an
// exclamation mark when the first invader comes within reach and a skull when it falls; the bar and
// the marker are detached at creation so that neither turns with the Guard. Three seconds after its
// fall its body disappears; each new game and each return to the menus restore it at its post.
#include <vector>

#include "engine/core/context.h"
#include "engine/animation/animator.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/subscription.h"
#include "engine/math/math.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "game/battlefield/killable.h"
#include "game/core/melee_type.h"

namespace game {

class Guard : public Killable {
 public:
  static constexpr const char* DEACTIVATE = "Deactivate";

  // ---- authored ------------------------------------------------------------------------------------
  // Damage of one blow.
  int32_t Dammage = 10;
  int32_t WeaponType = 0;
  // The animated child's controller ("Graphic").
  engine::Ref<engine::Animator> Animator;

  // ---- operations ----------------------------------------------------------------------------------
  void OnCreate() override;
  void Heal(int heal) override;
  bool TakeDamage(int damage, DammageSource source) override;
  void Die() override;
  void Respawned() override;

  // One blow at the invader it fights; its attack animation calls it.
  void Attack();
  void TargetKilled(Killable& killed);
  void ClearTargets();
  void UpdateLifeGraphics();
  // Restored for a new battle or the menus.
  void GameHidle();
  void GameOver();
  void OnShadowChange(bool on);
  // The value is not used: the life-bar setting is read again.
  void SetLifeBarOn(bool) { UpdateLifeGraphics(); }
  // The body disappears (scheduled by its fall).
  void Deactivate();

  void OnUpdate() override;
  void OnDestroy() override;
  void OnTriggerBegin(const engine::TriggerContact& contact) override;
  void OnTriggerEnd(const engine::TriggerContact& contact) override;

  // ---- read by others and by tests -----------------------------------------------------------------
  Killable* TargetUnit() const { return targetUnit_.Get(); }
  size_t TargetCount() const { return Targets.size(); }
  bool IsHidle() const { return isHidle; }
  engine::GameObject* LifeBar() const;

 private:
  friend void RegisterBattlefieldTypes(engine::TypeRegistry&);
  struct Watched {
    engine::Ref<Killable> unit;
    engine::Subscription onDie;
  };
  void SetAlert(const char* trigger);
  void BackToPost();
  void ResetGraphic();

  std::vector<Watched> Targets;
  engine::Ref<Killable> targetUnit_;
  MeleeTypeEnum meleeType = MeleeTypeEnum::OnHand;
  // Share of the way to facing its target turned per scaled second.
  float rotationSpeed = 5;
  engine::Ref<engine::Collider> Collider;
  engine::Vec3 graphicInitPosition;
  engine::Quat graphicInitRotation;
  engine::Ref<engine::GameObject> shadow;
  engine::Ref<engine::Animator> unitAlertAnimator;
  engine::Ref<engine::Image> LifeFill;
  bool isHidle = true;
  engine::Subscription onGameHidle_, onGameOver_, onNewGame_, onShadowChange_;
};

// The King: a Guard whose fall ends the battle.
class King : public Guard {
 public:
  static King* Instance() { return instance().Get(); }

  void OnCreate() override;
  void Die() override;

 private:
  static inline engine::InContext<engine::Ref<King>> instance;
};

}  // namespace game

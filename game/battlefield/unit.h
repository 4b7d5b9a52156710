#pragma once
// An invader: taken from the pool at a spawn point, it waits half a second, then walks from way-point
// to way-point (each destination shifted by this life's random offset), fights the Guard whose reach
// it touches until that Guard dies, and dies under spells or Guards' blows. Every activation by the
// pool is a new life: full life, a new speed and offset, the running battle-wide modifiers.
//
// Each frame the invader sets its mover's and animator's speeds back to their base values and then
// lets its modifiers act on them, so a slowing never accumulates from frame to frame.
#include "engine/animation/animator.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/subscription.h"
#include "engine/math/math.h"
#include "engine/physics/collider.h"
#include "game/battlefield/killable.h"

namespace game {

class Move;
class WayPoint;

class Unit : public Killable {
 public:
  // The operations scheduled by name; registered for every invader type.
  static constexpr const char* SET_WAY_POINT = "SetWayPoint";

  // ---- authored ------------------------------------------------------------------------------------
  // Scaled seconds between death and the return to the pool.
  float RecycleTime = 3;
  // The character's controller, on its animated child ("Graphic").
  engine::Ref<engine::Animator> Animator;
  float AnimatorInitialSpeed = 1;
  // Half-size of the square around each way-point that this life's offset is drawn from, metres.
  float RandomRadiusWayPoint = 1;

  // ---- state ---------------------------------------------------------------------------------------
  // The Guard it fights; none while walking.
  Killable* target() const { return target_.Get(); }
  engine::Ref<game::Move> MoveAgent;
  float NavMeshAgentInitialSpeed() const { return navMeshAgentInitialSpeed_; }
  float currentSpeed() const { return currentSpeed_; }
  // The key of the wave that released it; kNoWave for the spawners outside waves and script spawns.
  static constexpr int kNoWave = -1;
  int WaveIndex = kNoWave;
  WayPoint* currentDestination() const;
  engine::Vec3 RandomOffsetWayPoint() const { return randomOffsetWayPoint_; }

  // ---- Killable ------------------------------------------------------------------------------------
  void OnCreate() override;
  void Heal(int heal) override;
  void Die() override;
  void Respawned() override;

  // ---- operations, in the order of their virtual slots ---------------------------------------------
  virtual void Resurected();
  virtual void OnGameOver();
  void OnUpdate() override;
  virtual void OnTarget() = 0;
  virtual void Resurection();
  virtual void AttackMeleeOneHand() = 0;
  virtual void SetWayPoint();
  virtual void Move();
  virtual void SetTarget(Killable* newTarget);

  // Entering the battle: each activation is a new life.
  void OnActivate() override;

 protected:
  engine::Ref<engine::Collider> Collider;

 private:
  friend void RegisterBattlefieldTypes(engine::TypeRegistry&);
  void ShowShadow(bool on);
  void SetMoverEnabled(bool on);

  engine::Ref<engine::GameObject> shadow;
  engine::Ref<Killable> target_;
  engine::Ref<WayPoint> currentDestination_;
  engine::Vec3 randomOffsetWayPoint_;
  float navMeshAgentInitialSpeed_ = 0;
  float currentSpeed_ = 0;
  engine::Subscription onGameOver_;
  engine::Subscription onShadowChange_;
};

}  // namespace game

/*
 * Drives an invader from activation to death. Activation restores its life and, after a short
 * wait, SetWayPoint enables the mover and sends it along the chain of way-points. Each frame
 * OnUpdate either deals with the target or checks for arrival, then rebuilds the speeds and lets
 * the modifiers change them. Death and game over both disable the mover and collider, clear the
 * target and cancel pending calls, so a later activation starts from a halted unit.
 */
#include "game/battlefield/unit.h"

#include "engine/core/random.h"
#include "game/battlefield/battlefield.h"
#include "game/battlefield/characters_animation_events.h"
#include "game/battlefield/modifier.h"
#include "game/battlefield/move.h"
#include "game/battlefield/way_point.h"
#include "game/core/extension.h"
#include "game/core/game_manager.h"
#include "game/core/game_settings.h"

namespace game {
namespace {

constexpr float kEnteringSeconds = 0.5f;
constexpr float kArrivalDistance = 0.5f;
constexpr float kRunningSpeed = 3;

float SpeedSpread() {
  GameSettings* settings = GameSettings::Instance();
  return settings ? static_cast<float>(settings->UnitSpeedRange) : 0.0f;
}

}  // namespace

// ---- creation and lives -----------------------------------------------------------------------------

WayPoint* Unit::currentDestination() const { return currentDestination_.Get(); }

void Unit::OnCreate() {
  Killable::OnCreate();
  MoveAgent = gameObject().GetComponent<game::Move>();
  Collider = gameObject().GetComponent<engine::Collider>();
  if (!MoveAgent) engine::LogError("{}: an invader needs a Move component; it will stand still", gameObject().Path());
  if (!Animator) engine::LogError("{}: Unit.Animator is not set; it will not animate nor strike", gameObject().Path());
  onGameOver_ = GameManager::OnGameOverEvent().Listen([this] { OnGameOver(); });
  // Stays off until the first SetWayPoint. OnUpdate skips its arrival test while the mover is
  // disabled, so the entering wait is not cut short.
  SetMoverEnabled(false);
  ShowShadow(GameSettings::Shadow());
  onShadowChange_ = GameSettings::OnShadowChangeEvent().Listen([this](bool on) { ShowShadow(on); });
  // Read before any life changes Speed: every later speed roll starts from this authored value, so
  // rolls do not build on one another.
  navMeshAgentInitialSpeed_ = MoveAgent ? MoveAgent->Speed : 0.0f;
  if (auto* events = gameObject().GetComponentInChildren<CharactersAnimationEvents>(true))
    events->ReplaceLists([this] { AttackMeleeOneHand(); }, [this] { Resurected(); });
}

void Unit::OnActivate() {
  Respawned();
  if (Collider) Collider->SetEnabled(true);
  Invoke(SET_WAY_POINT, kEnteringSeconds);
}

void Unit::Respawned() {
  if (MoveAgent) MoveAgent->Speed = currentSpeed_;
  if (engine::Animator* animator = Animator.Get()) animator->speed = AnimatorInitialSpeed;
  Killable::Respawned();
  currentDestination_.Reset();
  engine::Random& random = engine::Random::Global();
  const float a = random.Range(-RandomRadiusWayPoint, RandomRadiusWayPoint);
  const float b = random.Range(-RandomRadiusWayPoint, RandomRadiusWayPoint);
  // One offset serves the whole life, so a unit keeps its own lane beside the way-points instead
  // of converging on their centres.
  randomOffsetWayPoint_ = {a, 0, b};
  const float spread = SpeedSpread();
  // With an authored speed of 2 and a spread of 0.1, the result lies between 1.8 and 2.2.
  currentSpeed_ = navMeshAgentInitialSpeed_ * (1 + random.Range(-spread, spread));
}

// Restores life without going through Respawned, so the destination, offset, rolled speed and
// listed modifiers are kept.
void Unit::Resurected() {
  IsAlive = true;
  currentLife = Life;
  IsKillable = true;
  SetMoverEnabled(true);
  if (Collider) Collider->SetEnabled(true);
  if (engine::Animator* animator = Animator.Get()) Extension::SFHidle(*animator);
}

void Unit::Resurection() {
  if (engine::Animator* animator = Animator.Get()) Extension::SFResurection(*animator);
}

void Unit::Heal(int heal) {
  Killable::Heal(heal);
  if (engine::Animator* animator = Animator.Get()) Extension::SFHealOnce(*animator);
}

// ---- the end of a life ------------------------------------------------------------------------------

void Unit::Die() {
  Killable::Die();
  SetMoverEnabled(false);
  if (Collider) Collider->SetEnabled(false);
  SetTarget(nullptr);
  CancelInvoke();
  // Told last, when the unit is already dead, halted and without a target.
  if (Battlefield::Hooks().onUnitDie) Battlefield::Hooks().onUnitDie(WaveIndex);
}

void Unit::OnGameOver() {
  if (!IsAlive) return;
  SetMoverEnabled(false);
  if (Collider) Collider->SetEnabled(false);
  SetTarget(nullptr);
  CancelInvoke();
}

// ---- walking and fighting ---------------------------------------------------------------------------

void Unit::OnUpdate() {
  if (!IsAlive) return;
  if (target())
    OnTarget();
  else if (MoveAgent && MoveAgent->enabled && MoveAgent->remainingDistance() <= kArrivalDistance)
    SetWayPoint();
  // Both speeds are reset each frame before the modifiers act; otherwise a slowing factor would
  // compound frame after frame, and its effect would outlast the modifier.
  if (MoveAgent) MoveAgent->Speed = currentSpeed_;
  if (engine::Animator* animator = Animator.Get()) animator->speed = AnimatorInitialSpeed;
  // A modifier may end (and leave the list) while it acts.
  for (size_t i = 0; i < Modifiers.size(); ++i) {
    // The copy keeps the modifier alive through its own Update even if that call removes it from
    // the list.
    std::shared_ptr<Modifier> modifier = Modifiers[i];
    modifier->Update(*this);
  }
}

void Unit::SetWayPoint() {
  if (!IsAlive) return;
  WayPoint* start = currentDestination_.Get();
  if (start && start->IsLast) return;
  // A new life heads for the way-point after the first one, not for the first itself.
  if (!start) start = WayPoint::First();
  WayPoint* next = start ? start->Next() : nullptr;
  if (!next) return;
  currentDestination_ = next;
  SetMoverEnabled(true);
  if (MoveAgent) MoveAgent->SetDestination(next->transform().Position() + randomOffsetWayPoint_);
  Move();
}

void Unit::Move() {
  engine::Animator* animator = Animator.Get();
  if (!animator) return;
  // Judged on the authored speed rather than the rolled one: a unit authored at 3 still runs when
  // its roll gives 2.8.
  if (navMeshAgentInitialSpeed_ >= kRunningSpeed)
    Extension::SFRun(*animator);
  else
    Extension::SFWalk(*animator);
}

void Unit::SetTarget(Killable* newTarget) {
  target_ = newTarget;
  // A disabled mover keeps its old isStopped, so the mover must be enabled before the target is
  // set, as Skeleton::Resurected does. Clearing the target of an enabled mover lets it walk on.
  if (MoveAgent && MoveAgent->enabled) MoveAgent->isStopped = newTarget != nullptr;
}

// ---- helpers ----------------------------------------------------------------------------------------

void Unit::ShowShadow(bool on) {
  if (engine::GameObject* s = shadow.Get()) s->SetActive(on);
}

void Unit::SetMoverEnabled(bool on) {
  if (MoveAgent) MoveAgent->enabled = on;
}

}  // namespace game

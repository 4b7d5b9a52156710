#include "game/battlefield/skeleton.h"

#include "engine/core/random.h"
#include "game/battlefield/move.h"
#include "game/core/extension.h"
#include "game/core/game_manager.h"

namespace game {

void Skeleton::Die() {
  if (GameManager::State() == GameState::GAME_OVER || forcedDeath_) {
    resurection = false;
    Soldier::Die();
    return;
  }
  // The late step asks every frame while it lies at 0 life or below.
  if (resurection) return;
  const int n = engine::Random::Global().Range(0, 100);
  if (resurectChance < n) {
    Soldier::Die();
    return;
  }
  resurection = true;
  Invoke(RESURECTION, resurectTime.Random());
  if (engine::Animator* animator = Animator.Get()) Extension::SFDie(*animator, true);
  if (MoveAgent) MoveAgent->enabled = false;
  if (Collider) Collider->SetEnabled(false);
}

void Skeleton::ForceKill() {
  forcedDeath_ = true;
  Soldier::ForceKill();
  forcedDeath_ = false;
}

void Skeleton::Respawned() {
  Unit::Respawned();
  resurection = false;
}

void Skeleton::Resurected() {
  Unit::Resurected();
  resurection = false;
  // Its target may have died while it lay, which left its mover stopped with nobody to fight:
  // taking up the target again (or none) restarts the mover, the facing and the animation.
  SetTarget(target());
}

void Skeleton::OnGameOver() {
  Soldier::OnGameOver();
  if (!resurection) return;
  if (engine::Animator* animator = Animator.Get()) Extension::SFDie(*animator, false);
  CancelInvoke();
}

void Skeleton::Resurection() { Unit::Resurection(); }

void Skeleton::Recycle() {
  if (resurection && GameManager::State() == GameState::PLAY) return;
  Soldier::Recycle();
}

}  // namespace game

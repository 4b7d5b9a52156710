#include "game/spells/gun_shots.h"

#include <iterator>

#include "engine/core/random.h"
#include "game/core/extension.h"
#include "game/core/particle_effect.h"
#include "game/core/pool_manager.h"
#include "game/spells/bullet.h"

namespace game {
namespace {

// The recoil triggers of the three muzzles, named once so a shot builds no text.
constexpr const char* kCannonTriggers[] = {"t_cannon0", "t_cannon1", "t_cannon2"};

}  // namespace

void GunShots::Shoot(int bullets, float maxDelay, int damage) {
  bulletDammage_ = damage;
  for (int i = 0; i < bullets; ++i)
    Invoke("SingleShot", engine::Random::Global().Range(0.0f, maxDelay) + kFirstShotDelay);
  Invoke("DespawnTrigger", maxDelay + kLeaveAfterLastShot);
}

void GunShots::SingleShot() {
  const int muzzle = engine::Random::Global().Range(0, static_cast<int>(std::size(kCannonTriggers)));
  engine::GameObject* gun = static_cast<size_t>(muzzle) < _guns.size() ? _guns[static_cast<size_t>(muzzle)].Get() : nullptr;
  if (!gun) return;
  const engine::Transform& at = gun->transform();
  if (_bullet)
    if (Bullet* bullet = PoolManager::Spawn(*_bullet, at.Position())) bullet->Dammage = bulletDammage_;
  if (_muzzleFlash) PoolManager::Spawn(*_muzzleFlash, at.Position(), at.Rotation());
  if (_animator) _animator->SetTrigger(kCannonTriggers[muzzle]);
}

void GunShots::DespawnTrigger() {
  if (_animator) _animator->SetTrigger("t_despawn");
}

void GunShots::Despawn() {
  if (gameObject().ActiveSelf()) Extension::Recycle(*this);
}

// Shots still pending when the battery is put away would fire from the parking place.
void GunShots::OnDeactivate() { CancelInvoke(); }

}  // namespace game

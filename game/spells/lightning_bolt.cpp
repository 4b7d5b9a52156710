/*
 * Runs one pooled lightning bolt from spawn to recycling. OnActivate resets both flags, draws the
 * lines and schedules Despawn; the next OnUpdate strikes once, then later updates wait for the
 * first line's sparks before scattering them along all the lines. The query buffer is shared by
 * all bolts, so its contents hold only within one Strike.
 */
#include "game/spells/lightning_bolt.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/physics_system.h"
#include "game/battlefield/killable.h"
#include "game/core/extension.h"
#include "game/core/particle_effect.h"
#include "game/core/pool_manager.h"
#include "game/spells/lightning_line_render.h"
#include "game/spells/spell_kill_report.h"

namespace game {

void LightningBolt::OnActivate() {
  activated = false;
  hit = false;
  for (const engine::Ref<LightningLineRender>& line : LightningLineRenders)
    if (line) line->Generate();
  Invoke("Despawn", RecycleTime);
}

// Drops a pending Despawn, which would otherwise reach the bolt after the pool had spawned it
// again.
void LightningBolt::OnDeactivate() { CancelInvoke(); }

void LightningBolt::Despawn() {
  if (gameObject().ActiveSelf()) Extension::Recycle(*this);
}

void LightningBolt::OnUpdate() {
  if (!hit) Strike();
  if (activated || LightningLineRenders.empty() || !LightningLineRenders.front()) return;
  const engine::ParticleSystem* sparks = LightningLineRenders.front()->ParticleSystem.Get();
  if (!sparks || sparks->ParticleCount() == 0) return;
  for (const engine::Ref<LightningLineRender>& line : LightningLineRenders)
    if (line) line->PlaceSparks();
  activated = true;
}

void LightningBolt::Strike() {
  hit = true;
  int kills = 0;
  engine::PhysicsSystem* physics = engine::PhysicsSystem::Of(world());
  const LightningLineRender* first = LightningLineRenders.empty() ? nullptr : LightningLineRenders.front().Get();
  if (physics && first && MaxKill > 0) {
    // The buffer grows but does not shrink, so the span sets the cap: with 12 slots and MaxKill 5,
    // at most 5 colliders come back.
    hits().resize(std::max(hits().size(), static_cast<size_t>(MaxKill)));
    const size_t found = physics->OverlapBox(first->transform().Position(), HitSize, LayerMask,
                                             std::span<engine::Collider*>(hits().data(), static_cast<size_t>(MaxKill)));
    for (size_t i = 0; i < found; ++i) {
      engine::GameObject& target = hits()[i]->gameObject();
      // A kill needs accepted damage and no life left; the hit effect appears for each collider
      // found, Killable or not.
      if (Killable* killable = target.GetComponent<Killable>())
        if (killable->TakeDamage(Dammage, Killable::DammageSource::Player) && killable->currentLife <= 0) ++kills;
      if (HitEffectPrefab) PoolManager::Spawn(*HitEffectPrefab, target.transform().Position() + engine::Vec3{0, 1, 0});
    }
  }
  ReportSpellKills("SpellLightningBolt", kills);
}

}  // namespace game

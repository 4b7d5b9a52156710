/*
 * Applies battle-wide modifiers to the units found in the running world and slows each unit per
 * frame. Adding and removing go through each Killable's own list, which shares ownership of the
 * modifier.
 */
#include "game/battlefield/modifier.h"

#include "engine/core/context.h"

#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "game/battlefield/battlefield.h"
#include "game/battlefield/move.h"
#include "game/battlefield/unit.h"

namespace game {
namespace {

// Reused between calls: a storm starting mid-battle must not allocate.
std::vector<Unit*>& ActiveUnits() {
  static engine::InContext<std::vector<Unit*>> scratch;
  std::vector<Unit*>& units = scratch();
  // The buffer is shared by all calls, so a result holds only until the next call.
  units.clear();
  if (engine::World* world = engine::World::Current()) world->FindAll<Unit>(units);
  return units;
}

}  // namespace

void GloablModifier::OnRemoveGlobal() {
  // shared_from_this needs the modifier to be owned by a shared_ptr already; one on the stack
  // would throw here.
  std::shared_ptr<Modifier> self = shared_from_this();
  for (Unit* unit : ActiveUnits()) unit->RemoveModifier(self);
}

void GloablModifier::OnAddGlobal() {
  std::shared_ptr<Modifier> self = shared_from_this();
  for (Unit* unit : ActiveUnits()) unit->AddModifier(self);
}

void SpeedGlobalModifier::OnAddGlobal() {
  GloablModifier::OnAddGlobal();
  if (Battlefield::Hooks().addWaveSpeed) Battlefield::Hooks().addWaveSpeed(-SpeedFactor);
}

void SpeedGlobalModifier::OnRemoveGlobal() {
  GloablModifier::OnRemoveGlobal();
  if (Battlefield::Hooks().addWaveSpeed) Battlefield::Hooks().addWaveSpeed(SpeedFactor);
}

void SpeedGlobalModifier::Update(Unit& unit) {
  GloablModifier::Update(unit);
  // Multiplying is sound only because Unit::OnUpdate restores both speeds before it runs the
  // modifiers. Factors of 0.5 and 0.6 together leave 30% of the speed.
  if (unit.MoveAgent) unit.MoveAgent->Speed *= SpeedFactor;
  if (engine::Animator* animator = unit.Animator.Get()) animator->speed *= SpeedFactor;
}

}  // namespace game

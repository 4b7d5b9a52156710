#include "game/battlefield/register_battlefield.h"

#include "engine/audio/audio_clip_field.h"
#include "engine/core/reflection.h"
#include "game/battlefield/characters_animation_events.h"
#include "game/battlefield/close_combat_unit.h"
#include "game/battlefield/coins_effect_manager.h"
#include "game/battlefield/global_modifier_manager.h"
#include "game/battlefield/guard.h"
#include "game/battlefield/guard_ranks.h"
#include "game/battlefield/move.h"
#include "game/battlefield/spawn.h"
#include "game/battlefield/unit_manager.h"
#include "game/battlefield/way_point.h"

namespace game {

// One function: it is the friend that may name the private authored fields.
void RegisterBattlefieldTypes(engine::TypeRegistry& registry) {
  registry.Record<Loot>("Loot")
      .Field("Score", &Loot::Score)
      .Field("Golds", &Loot::Golds)
      .Field("ExperiencePoints", &Loot::ExperiencePoints);
  registry.Component<Killable>("Killable")
      .Field("Life", &Killable::Life)
      .Field("HasLoot", &Killable::HasLoot)
      .Field("Loot", &Killable::Loot)
      .Field("DieSoundsFX", &Killable::DieSoundsFX);

  // ---- invaders ----
  registry.Component<Unit>("Unit")
      .Base<Killable>()
      .Field("RecycleTime", &Unit::RecycleTime)
      .Field("Animator", &Unit::Animator)
      .Field("AnimatorInitialSpeed", &Unit::AnimatorInitialSpeed)
      .Field("RandomRadiusWayPoint", &Unit::RandomRadiusWayPoint)
      .Field("shadow", &Unit::shadow)
      .Field("WaveIndex", &Unit::WaveIndex)
      .Operation(Unit::SET_WAY_POINT, &Unit::SetWayPoint)
      .Operation("AttackMeleeOneHand", &Unit::AttackMeleeOneHand)
      .Operation("Resurected", &Unit::Resurected)
      .Operation("Resurection", &Unit::Resurection);
  registry.Component<CloseCombatUnit>("CloseCombatUnit")
      .Base<Unit>()
      .Field("Dammage", &CloseCombatUnit::Dammage)
      .Field("MeleeType", &CloseCombatUnit::MeleeType)
      .Operation(CloseCombatUnit::RECYCLE, &CloseCombatUnit::Recycle);
  registry.Component<Soldier>("Soldier").Base<CloseCombatUnit>().Field("WeaponType", &Soldier::WeaponType);
  registry.Component<Giant>("Giant").Base<Soldier>();
  registry.Component<VehiculeUnit>("VehiculeUnit").Base<CloseCombatUnit>();
  registry.Component<Move>("Move").Field("Speed", &Move::Speed);
  registry.Component<CharactersAnimationEvents>("CharactersAnimationEvents")
      .Field("OnEventMeleeOneHanded", &CharactersAnimationEvents::OnEventMeleeOneHanded)
      .Field("OnEventResurection", &CharactersAnimationEvents::OnEventResurection)
      .Operation("EventMeleeOneHanded", &CharactersAnimationEvents::EventMeleeOneHanded)
      .Operation("EventResurection", &CharactersAnimationEvents::EventResurection);

  // ---- defenders ----
  registry.Component<Guard>("Guard")
      .Base<Killable>()
      .Field("Dammage", &Guard::Dammage)
      .Field("WeaponType", &Guard::WeaponType)
      .Field("meleeType", &Guard::meleeType)
      .Field("rotationSpeed", &Guard::rotationSpeed)
      .Field("Animator", &Guard::Animator)
      .Field("shadow", &Guard::shadow)
      .Field("unitAlertAnimator", &Guard::unitAlertAnimator)
      .Field("LifeFill", &Guard::LifeFill)
      .Operation("Attack", &Guard::Attack)
      .Operation(Guard::DEACTIVATE, &Guard::Deactivate)
      .Operation("GameHidle", &Guard::GameHidle)
      .Operation("LifeBarOn", &Guard::SetLifeBarOn);
  registry.Component<King>("King").Base<Guard>();
  registry.Component<GuardRanks>("GuardRanks")
      .Field("GuardsStage1", &GuardRanks::GuardsStage1)
      .Field("GuardsStage2", &GuardRanks::GuardsStage2)
      .Field("GuardsStage3", &GuardRanks::GuardsStage3);

  // ---- scene markers and managers ----
  registry.Component<WayPoint>("WayPoint")
      .Field("_nextWayPoints", &WayPoint::_nextWayPoints)
      .Field("_stageWayPoints", &WayPoint::_stageWayPoints)
      .Field("_guard", &WayPoint::_guard)
      .Field("_isFirst", &WayPoint::_isFirst)
      .Field("IsLast", &WayPoint::IsLast);
  registry.Component<Spawn>("Spawn");
  registry.Component<UnitManager>("UnitManager");
  registry.Component<ArmyManager>("ArmyManager").Field("army", &ArmyManager::army);
  registry.Component<GlobalModifierManager>("GlobalModifierManager");
  registry.Component<CoinsEffectManager>("CoinsEffectManager")
      .Field("_particleSystem", &CoinsEffectManager::_particleSystem)
      .Field("LifeTime", &CoinsEffectManager::LifeTime)
      .Field("scaleFactor", &CoinsEffectManager::scaleFactor);
}

}  // namespace game

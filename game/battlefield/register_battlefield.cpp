/*
 * Describes the battlefield's types to the engine's registry: the names their authored fields load
 * under, the codec that checks a field and the methods that can be called by name. A codec that
 * refuses a value throws a FieldError during loading, so a bad number or way-point link stops
 * there and not in a battle. Derived types name their base and list only what they add. Field
 * options hold the address of a codec, which is why the codecs here are constants or statics and
 * not plain locals.
 */
#include "game/battlefield/register_battlefield.h"

#include "engine/audio/audio_clip_field.h"
#include <fmt/format.h>

#include "engine/core/bounded_field.h"
#include "engine/core/reflection.h"
#include "game/battlefield/ai_manager.h"
#include "game/battlefield/boss_manager.h"
#include "game/battlefield/characters_animation_events.h"
#include "game/battlefield/close_combat_unit.h"
#include "game/battlefield/coins_effect_manager.h"
#include "game/battlefield/global_modifier_manager.h"
#include "game/battlefield/guard.h"
#include "game/battlefield/guard_ranks.h"
#include "game/battlefield/magician.h"
#include "game/battlefield/move.h"
#include "game/battlefield/skeleton.h"
#include "game/battlefield/spawn.h"
#include "game/battlefield/unit_manager.h"
#include "game/battlefield/wave_manager.h"
#include "game/battlefield/way_point.h"

namespace game {
namespace {

// A way-point's successors, checked once the scene's references are resolved: each one a way-point,
// none of them the way-point itself, so an invader sent on always has somewhere to go.
class NextWayPointsCodec final : public engine::FieldTraits<std::vector<engine::Ref<WayPoint>>> {
 public:
  void Load(const nlohmann::json& value, void* field, engine::LoadContext& ctx) const override {
    FieldTraits::Load(value, field, ctx);
    auto* next = static_cast<std::vector<engine::Ref<WayPoint>>*>(field);
    // Captures the address of the field, not a copy, so the list must stay where it is until the
    // deferred checks run. Testing the references right here could find one still unresolved. An
    // empty list passes, as the loop has nothing to look at.
    ctx.Defer([next] {
      for (size_t i = 0; i < next->size(); ++i) {
        const WayPoint* to = (*next)[i].Get();
        if (!to) throw engine::FieldError(fmt::format("[{}]: leads to nothing", i));
        // The codec is given only the field, not the way-point that owns it, so it recognises the
        // owner by the address of its list. Only a direct link to itself is refused; a loop
        // through a second way-point, A to B to A, passes.
        if (&to->_nextWayPoints == next) throw engine::FieldError(fmt::format("[{}]: leads to the way-point itself", i));
      }
    });
  }
};

// A whole number of at least `minimum`: a wave's cost per invader.
class MinimumIntCodec final : public engine::FieldTraits<int32_t> {
 public:
  explicit MinimumIntCodec(int32_t minimum) : minimum_(minimum) {}
  void Load(const nlohmann::json& value, void* field, engine::LoadContext& ctx) const override {
    // Loaded into a local first, so a refused value never reaches the field: with a minimum of 1,
    // a 0 throws and the field keeps what it had.
    int32_t loaded = 0;
    FieldTraits<int32_t>::Load(value, &loaded, ctx);
    if (loaded < minimum_)
      throw engine::FieldError("expected a whole number of at least " + std::to_string(minimum_) + ", got " + value.dump());
    *static_cast<int32_t*>(field) = loaded;
  }

 private:
  int32_t minimum_;
};

const MinimumIntCodec kAtLeastOne{1};
const MinimumIntCodec kNotNegative{0};
// The flag in a FloatLimit says whether the limit itself is allowed: 0 is refused here and
// accepted by kNotNegativeSeconds. Neither has an upper limit.
const engine::BoundedFloatCodec kPositive{engine::FloatLimit{0, false}, std::nullopt};
const engine::BoundedFloatCodec kNotNegativeSeconds{engine::FloatLimit{0, true}, std::nullopt};
// Both ends are included: 0, 0.25 and 1 load, 1.01 does not.
const engine::BoundedFloatCodec kShare{engine::FloatLimit{0, true}, engine::FloatLimit{1, true}};

// Registers what sends invaders in: the waves, the AI spawner and the bosses. It is not a friend
// of the classes it describes, so it can name only public members; a field made private has to be
// registered in RegisterBattlefieldTypes instead.
void RegisterWaves(engine::TypeRegistry& registry) {
  registry.Record<UnitStack>("UnitStack")
      .Field("Unit", &UnitStack::Unit, {.required = true})
      .Field("Count", &UnitStack::Count, {.codec = &kNotNegative})
      .Field("HasMagician", &UnitStack::HasMagician);
  registry.Record<WaveManager::UnitConfig>("UnitConfig")
      .Field("Unit", &WaveManager::UnitConfig::Unit, {.required = true})
      .Field("Cost", &WaveManager::UnitConfig::Cost, {.codec = &kAtLeastOne})
      .Field("MaxRatio", &WaveManager::UnitConfig::MaxRatio, {.codec = &kShare});
  // The three curves and SkeletonWaveChance must be authored, while the config lists and the
  // Magician may be left out.
  registry.Component<WaveManager>("WaveManager")
      .Field("UnitConfigs", &WaveManager::UnitConfigs)
      .Field("SkeletonConfigs", &WaveManager::SkeletonConfigs)
      .Field("Magician", &WaveManager::Magician)
      .Field("BaseSpawnDelay", &WaveManager::BaseSpawnDelay, {.codec = &kPositive})
      .Field("MaxWaves", &WaveManager::MaxWaves, {.codec = &kAtLeastOne})
      .Field("CurveTimeDivisor", &WaveManager::CurveTimeDivisor, {.codec = &kPositive})
      .Field("WaveForceCurve", &WaveManager::WaveForceCurve, {.required = true})
      .Field("WaveSpawnCurve", &WaveManager::WaveSpawnCurve, {.required = true})
      .Field("MagicianSpawnCurve", &WaveManager::MagicianSpawnCurve, {.required = true})
      .Field("SkeletonWaveChance", &WaveManager::SkeletonWaveChance, {.required = true});
  // A spawner must name its invader. Its two rates must be above 0, whereas MinimumTimeOnGame and
  // SpawnRateAccelerate may be 0.
  registry.Record<AiManager::SpawnConfig>("SpawnConfig")
      .Field("Enable", &AiManager::SpawnConfig::Enable)
      .Field("UnitPrefab", &AiManager::SpawnConfig::UnitPrefab, {.required = true})
      .Field("MinimumTimeOnGame", &AiManager::SpawnConfig::MinimumTimeOnGame, {.codec = &kNotNegativeSeconds})
      .Field("SpawnRate", &AiManager::SpawnConfig::SpawnRate, {.codec = &kPositive})
      .Field("MinSpawnRate", &AiManager::SpawnConfig::MinSpawnRate, {.codec = &kPositive})
      .Field("SpawnRateAccelerate", &AiManager::SpawnConfig::SpawnRateAccelerate, {.codec = &kNotNegativeSeconds});
  registry.Component<AiManager>("AiManager").Field("SpawnConfigs", &AiManager::SpawnConfigs);
  // SpawnTime goes through the integer codec, so it is a whole number, and 0 is accepted.
  registry.Record<BossManager::BossSpawn>("BossSpawn")
      .Field("Boss", &BossManager::BossSpawn::Boss, {.required = true})
      .Field("SpawnTime", &BossManager::BossSpawn::SpawnTime, {.codec = &kNotNegative});
  registry.Component<BossManager>("BossManager").Field("BossSpawns", &BossManager::BossSpawns);
}

}  // namespace

// One function: it is the friend that may name the private authored fields.
void RegisterBattlefieldTypes(engine::TypeRegistry& registry) {
  // Every authored number has its range, far wider than the game's own values but narrow enough that
  // a slip (a sign, an exponent) is refused at load instead of overflowing in a battle.
  using engine::BoundedFloatCodec;
  using engine::FloatLimit;
  // Life starts at 1 because Respawned copies it into currentLife: at 0 the object would die in
  // its next late step.
  static const engine::BoundedIntCodec life(1, 1000000);
  // A blow of 0 is allowed and has no effect, since TakeDamage refuses it. At the upper limit one
  // blow takes a life of 1 down to -999999, so it would take over 2000 such blows in one frame to
  // overflow the 32-bit life.
  static const engine::BoundedIntCodec guardDamage(0, 1000000);
  static const BoundedFloatCodec damage(FloatLimit{0, true}, FloatLimit{1000000, true});
  // Move multiplies its facing by Speed, so a negative value would walk an invader away from its
  // destination; 0 leaves it standing.
  static const BoundedFloatCodec speed(FloatLimit{0, true}, FloatLimit{100, true});  // metres or clips a second
  static const BoundedFloatCodec seconds(FloatLimit{0, true}, FloatLimit{3600, true});
  static const BoundedFloatCodec metres(FloatLimit{0, true}, FloatLimit{10000, true});
  // Used for _nextWayPoints only; _stageWayPoints loads without these checks.
  static const NextWayPointsCodec nextWayPoints;
  registry.Record<Loot>("Loot")
      .Field("Score", &Loot::Score)
      .Field("Golds", &Loot::Golds)
      .Field("ExperiencePoints", &Loot::ExperiencePoints);
  // Unit and Guard build on this entry, so the limits on Life hold for invaders, Guards and the
  // King alike. Life is protected and can be named here only through the friend declaration.
  registry.Component<Killable>("Killable")
      .Field("Life", &Killable::Life, {.codec = &life})
      .Field("HasLoot", &Killable::HasLoot)
      .Field("Loot", &Killable::Loot)
      .Field("DieSoundsFX", &Killable::DieSoundsFX);

  // ---- invaders ----
  registry.Component<Unit>("Unit")
      .Base<Killable>()
      .Field("RecycleTime", &Unit::RecycleTime, {.codec = &seconds})
      .Field("Animator", &Unit::Animator)
      .Field("AnimatorInitialSpeed", &Unit::AnimatorInitialSpeed, {.codec = &speed})
      .Field("RandomRadiusWayPoint", &Unit::RandomRadiusWayPoint, {.codec = &metres})
      .Field("shadow", &Unit::shadow)
      .Field("WaveIndex", &Unit::WaveIndex)
      .Operation(Unit::SET_WAY_POINT, &Unit::SetWayPoint)
      .Operation("AttackMeleeOneHand", &Unit::AttackMeleeOneHand)
      .Operation("Resurected", &Unit::Resurected)
      .Operation("Resurection", &Unit::Resurection);
  // The operation is registered under the class's own constant and not a second literal, so the
  // two names cannot drift apart.
  registry.Component<CloseCombatUnit>("CloseCombatUnit")
      .Base<Unit>()
      .Field("Dammage", &CloseCombatUnit::Dammage, {.codec = &damage})
      .Field("MeleeType", &CloseCombatUnit::MeleeType)
      .Operation(CloseCombatUnit::RECYCLE, &CloseCombatUnit::Recycle);
  registry.Component<Soldier>("Soldier").Base<CloseCombatUnit>().Field("WeaponType", &Soldier::WeaponType);
  // Adds no fields, but the type still needs an entry of its own to be known to the registry by
  // name.
  registry.Component<Giant>("Giant").Base<Soldier>();
  registry.Component<VehiculeUnit>("VehiculeUnit").Base<CloseCombatUnit>();
  registry.Component<Skeleton>("Skeleton")
      .Base<Soldier>()
      .Field("resurectChance", &Skeleton::resurectChance)
      .Field("resurectTime", &Skeleton::resurectTime)
      .Operation(Skeleton::RESURECTION, &Skeleton::Resurection);
  // DisableEvent has to stay callable by name: it is what makes the sphere inactive after a
  // dismissal, and the magician's next cooldown does not run before that.
  registry.Component<MagicSphereShield>("MagicSphereShield")
      .Field("_animator", &MagicSphereShield::_animator)
      .Operation("Desinvoke", &MagicSphereShield::Desinvoke)
      .Operation("DisableEvent", &MagicSphereShield::DisableEvent);
  // Derives from CloseCombatUnit and not from Soldier, so it registers a WeaponType of its own. A
  // SpellCoolDown of 0 is allowed and raises the next shield on the first update after the sphere
  // has gone. A SpellDuration of 0 is refused: it would repeat the dismissal every frame until the
  // animation ended.
  registry.Component<Magician>("Magician")
      .Base<CloseCombatUnit>()
      .Field("WeaponType", &Magician::WeaponType)
      .Field("Shield", &Magician::Shield, {.required = true})
      .Field("SpellCoolDown", &Magician::SpellCoolDown, {.codec = &kNotNegativeSeconds})
      .Field("SpellDuration", &Magician::SpellDuration, {.codec = &kPositive});
  // Only Speed is authored; isStopped and enabled are run-time state and do not load.
  registry.Component<Move>("Move").Field("Speed", &Move::Speed, {.codec = &speed});
  registry.Component<CharactersAnimationEvents>("CharactersAnimationEvents")
      .Field("OnEventMeleeOneHanded", &CharactersAnimationEvents::OnEventMeleeOneHanded)
      .Field("OnEventResurection", &CharactersAnimationEvents::OnEventResurection)
      .Operation("EventMeleeOneHanded", &CharactersAnimationEvents::EventMeleeOneHanded)
      .Operation("EventResurection", &CharactersAnimationEvents::EventResurection);

  // ---- defenders ----
  registry.Component<Guard>("Guard")
      .Base<Killable>()
      .Field("Dammage", &Guard::Dammage, {.codec = &guardDamage})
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
  // The King's life, damage and life bar load as a Guard's, under the same limits.
  registry.Component<King>("King").Base<Guard>();
  // A Guard left out of all three lists still loads, and RankOf gives it rank 3.
  registry.Component<GuardRanks>("GuardRanks")
      .Field("GuardsStage1", &GuardRanks::GuardsStage1)
      .Field("GuardsStage2", &GuardRanks::GuardsStage2)
      .Field("GuardsStage3", &GuardRanks::GuardsStage3);

  // ---- scene markers and managers ----
  registry.Component<WayPoint>("WayPoint")
      .Field("_nextWayPoints", &WayPoint::_nextWayPoints, {.codec = &nextWayPoints})
      .Field("_stageWayPoints", &WayPoint::_stageWayPoints)
      .Field("_guard", &WayPoint::_guard)
      .Field("_isFirst", &WayPoint::_isFirst)
      .Field("IsLast", &WayPoint::IsLast);
  // Has no fields: its transform supplies the place and rotation that ReleaseInvaderRandomly
  // reads.
  registry.Component<Spawn>("Spawn");
  registry.Component<UnitManager>("UnitManager");
  RegisterWaves(registry);
  registry.Component<ArmyManager>("ArmyManager").Field("army", &ArmyManager::army);
  // Nothing is authored here; the running modifiers sit in a static list that Killable::Respawned
  // reads.
  registry.Component<GlobalModifierManager>("GlobalModifierManager");
  registry.Component<CoinsEffectManager>("CoinsEffectManager")
      .Field("_particleSystem", &CoinsEffectManager::_particleSystem)
      .Field("LifeTime", &CoinsEffectManager::LifeTime)
      .Field("scaleFactor", &CoinsEffectManager::scaleFactor);
}

}  // namespace game

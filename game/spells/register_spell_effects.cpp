/*
 * Describes the spell classes and the effects they spawn to the reflection registry, so that
 * content can fill their fields by name. The spell records go first, through the builder that adds
 * the Spell base and marks statistics; the effect components follow, with the operations that can
 * be called by name. Two codecs check values while a template loads, so a wrong count stops the
 * load instead of reaching the code that indexes by it. The registered strings are the names
 * content uses, so renaming one means changing the content too.
 */
#include "game/spells/register_spell_effects.h"

#include <fmt/format.h>

#include "engine/audio/audio_clip_field.h"
#include "engine/core/reflection.h"
#include "game/core/particle_effect.h"
#include "game/spells/bullet.h"
#include "game/spells/divine_light.h"
#include "game/spells/falling_star.h"
#include "game/spells/fire_ball.h"
#include "game/spells/gun_shots.h"
#include "game/spells/light_ray.h"
#include "game/spells/lightning_bolt.h"
#include "game/spells/lightning_line_render.h"
#include "game/spells/spell_basic.h"
#include "game/spells/spell_class_builder.h"
#include "game/spells/spell_divine_light.h"
#include "game/spells/spell_falling_star.h"
#include "game/spells/spell_fire_ball.h"
#include "game/spells/spell_gun_shots.h"
#include "game/spells/spell_heal.h"
#include "game/spells/spell_light_ray.h"
#include "game/spells/spell_lightning_bolt.h"
#include "game/spells/spell_snow_storm.h"

namespace game {
namespace {

// A battery fires from exactly three muzzles: one more or less is refused when the template loads.
struct ThreeMuzzlesCodec final : engine::FieldTraits<std::vector<engine::Ref<engine::GameObject>>> {
  // The inherited Load fills the vector first, because the count is known only afterwards. A list
  // of 2 or 4 muzzles therefore throws with the field already written; the error has to end the
  // load of that template.
  void Load(const nlohmann::json& v, void* f, engine::LoadContext& ctx) const override {
    FieldTraits::Load(v, f, ctx);
    const size_t count = static_cast<const std::vector<engine::Ref<engine::GameObject>>*>(f)->size();
    if (count != 3) throw engine::FieldError(fmt::format("expected the 3 muzzles, got {}", count));
  }
};

// A line needs its two ends.
struct LinePointCountCodec final : engine::FieldTraits<int32_t> {
  // Same order as above: read, then check. A count of 1 throws, 2 passes and gives a straight run
  // between two ends with no inner points.
  void Load(const nlohmann::json& v, void* f, engine::LoadContext& ctx) const override {
    FieldTraits::Load(v, f, ctx);
    const int32_t count = *static_cast<const int32_t*>(f);
    if (count < 2) throw engine::FieldError(fmt::format("expected a whole number of at least 2 points, got {}", count));
  }
};

// The field options below take the addresses of these two codecs, so they stand at namespace scope
// and outlive the registration call.
const ThreeMuzzlesCodec threeMuzzles;
const LinePointCountCodec linePointCount;

// Labels shared by several spells, so that the same statistic reads alike throughout the spell
// book. Stat takes its label by value, so each registration works on its own copy.
const SpellStats maximumKills{"Maximum kills", "{0}"};
const SpellStats damage{"Damage", "{0}"};

// Registers the records that a spell entity's Levels can name. Field makes a value loadable; Stat
// does the same and also shows it in the spell book under the given label. Cooldown is not
// repeated here, since it comes with the Spell base, which must be registered before this runs.
void RegisterSpellClasses(engine::TypeRegistry& registry) {
  // The damage is a plain Field here, so the direct strike shows no damage statistic of its own,
  // unlike the other damaging spells below.
  RegisterSpellClass<SpellBasic>(registry, "SpellBasic")
      .Field("Dammage", &SpellBasic::Dammage)
      .Field("HitPrefab", &SpellBasic::HitPrefab);
  RegisterSpellClass<SpellFallingStar>(registry, "SpellFallingStar")
      .Field("FallingStar", &SpellFallingStar::FallingStar)
      .Stat("Dammage", &SpellFallingStar::Dammage, damage)
      .Stat("MaxKill", &SpellFallingStar::MaxKill, maximumKills)
      .Stat("Radius", &SpellFallingStar::Radius, {"Explosion radius", "{0}"});
  // Direct and splash damage are separate statistics; the delay between balls is tuning and stays
  // out of the book.
  RegisterSpellClass<SpellFireBall>(registry, "SpellFireBall")
      .Stat("FireBallCount", &SpellFireBall::FireBallCount, {"Fire balls", "{0}"})
      .Field("FireBallPrefab", &SpellFireBall::FireBallPrefab)
      .Field("MaxDelay", &SpellFireBall::MaxDelay)
      .Stat("Dammage", &SpellFireBall::Dammage, damage)
      .Stat("SplashDammage", &SpellFireBall::SplashDammage, {"Splash damage", "{0}"});
  RegisterSpellClass<SpellGunShots>(registry, "SpellGunShots")
      .Stat("Bullets", &SpellGunShots::Bullets, {"Gun shots", "{0}"})
      .Field("GunShots", &SpellGunShots::GunShots)
      .Field("MaxDelay", &SpellGunShots::MaxDelay)
      .Stat("Dammage", &SpellGunShots::Dammage, damage);
  // MaxKill and Dammage exist both on this record and on the LightRay component further down: the
  // record holds the rank's values, the component those of one spawned ray.
  RegisterSpellClass<SpellLightRay>(registry, "SpellLightRay")
      .Field("LightRay", &SpellLightRay::LightRay)
      .Stat("MaxKill", &SpellLightRay::MaxKill, maximumKills)
      .Stat("Dammage", &SpellLightRay::Dammage, damage);
  RegisterSpellClass<SpellDivineLight>(registry, "SpellDivineLight")
      .Field("DivineLight", &SpellDivineLight::DivineLight)
      .Stat("MaxKill", &SpellDivineLight::MaxKill, maximumKills)
      .Stat("Dammage", &SpellDivineLight::Dammage, damage)
      .Stat("Heal", &SpellDivineLight::Heal, {"Heal", "{0}"});
  RegisterSpellClass<SpellLightningBolt>(registry, "SpellLightningBolt")
      .Field("LightningBoltPrefab", &SpellLightningBolt::LightningBoltPrefab)
      .Stat("MaxKill", &SpellLightningBolt::MaxKill, maximumKills)
      .Stat("Dammage", &SpellLightningBolt::Dammage, damage);
  // Radius is loadable but not shown, whereas the falling star's radius is a statistic.
  RegisterSpellClass<SpellHeal>(registry, "SpellHeal")
      .Field("HealEffectArea", &SpellHeal::HealEffectArea)
      .Field("HealEffectUnit", &SpellHeal::HealEffectUnit)
      .Stat("HealPoints", &SpellHeal::HealPoints, {"Heal points", "{0}"})
      .Field("Radius", &SpellHeal::Radius);
  // The text around {0} carries the unit: a SlowPercent of 30 reads as 30%, so the field holds
  // whole percents and not a fraction such as 0.3.
  RegisterSpellClass<SpellSnowStorm>(registry, "SpellSnowStorm")
      .Field("StormEffect", &SpellSnowStorm::StormEffect)
      .Field("SpawnPosition", &SpellSnowStorm::SpawnPosition)
      .Stat("SlowPercent", &SpellSnowStorm::SlowPercent, {"Slow", "{0}%"})
      .Stat("Duration", &SpellSnowStorm::Duration, {"Duration", "{0}s"});
}

}  // namespace

// The entry point for start-up. The base record Spell has to be registered already, because the
// spell classes name it as their base.
void RegisterSpellEffectTypes(engine::TypeRegistry& registry) {
  RegisterSpellClasses(registry);
  // Operations are listed beside the fields so that they can be reached by their string name, as
  // fields are.
  registry.Component<FallingStar>("FallingStar")
      .Field("Dammage", &FallingStar::Dammage)
      .Field("MaxKill", &FallingStar::MaxKill)
      .Field("Radius", &FallingStar::Radius)
      .Operation("Hit", &FallingStar::Hit)
      .Operation("Despawn", &FallingStar::Despawn);
  registry.Component<FireBall>("FireBall")
      .Field("ExplosionPrefab", &FireBall::ExplosionPrefab)
      .Field("Rigidbody", &FireBall::Rigidbody)
      .Field("Radius", &FireBall::Radius)
      .Field("Speed", &FireBall::Speed)
      .Field("LayerMask", &FireBall::LayerMask)
      .Field("ContactLayers", &FireBall::ContactLayers)
      .Field("FlightTime", &FireBall::FlightTime)
      .Field("CastSFX", &FireBall::CastSFX)
      .Field("HitSFX", &FireBall::HitSFX)
      .Field("Delay", &FireBall::Delay)
      .Field("Dammage", &FireBall::Dammage)
      .Field("SplashDammage", &FireBall::SplashDammage)
      .Operation("Go", &FireBall::Go)
      .Operation("AddVelocity", &FireBall::AddVelocity)
      .Operation("Despawn", &FireBall::Despawn);
  // The codec on _guns holds the battery to exactly three muzzles; the other fields load without
  // such a check.
  registry.Component<GunShots>("GunShots")
      .Field("_bullet", &GunShots::_bullet)
      .Field("_muzzleFlash", &GunShots::_muzzleFlash)
      .Field("_guns", &GunShots::_guns, {.codec = &threeMuzzles})
      .Field("_animator", &GunShots::_animator)
      .Operation("SingleShot", &GunShots::SingleShot)
      .Operation("DespawnTrigger", &GunShots::DespawnTrigger)
      .Operation("Despawn", &GunShots::Despawn);
  registry.Component<Bullet>("Bullet")
      .Field("ExplosionPrefab", &Bullet::ExplosionPrefab)
      .Field("Speed", &Bullet::Speed)
      .Field("ContactLayers", &Bullet::ContactLayers)
      .Field("FlightTime", &Bullet::FlightTime)
      .Field("Dammage", &Bullet::Dammage)
      .Field("_rigidbody", &Bullet::_rigidbody)
      .Field("_collider", &Bullet::_collider)
      .Operation("Despawn", &Bullet::Despawn);
  // Stands before DivineLight, which names this type as its base. The private routine Strike is
  // not registered.
  registry.Component<LightRay>("LightRay")
      .Field("MaxKill", &LightRay::MaxKill)
      .Field("Dammage", &LightRay::Dammage)
      .Field("HitEffectPrefab", &LightRay::HitEffectPrefab)
      .Field("HitBox", &LightRay::HitBox);
  // Takes MaxKill, Dammage, HitEffectPrefab and HitBox from LightRay and adds Heal alone, so a
  // field added to LightRay's registration reaches this type as well.
  registry.Component<DivineLight>("DivineLight").Base<LightRay>().Field("Heal", &DivineLight::Heal);
  // The check on PositionCount guards Generate, which divides by the count and writes the points
  // at 0 and count - 1. PlaceSparks is left out, as the bolt calls it directly.
  registry.Component<LightningLineRender>("LightningLineRender")
      .Field("LineRenderers", &LightningLineRender::LineRenderers)
      .Field("ParticleSystem", &LightningLineRender::ParticleSystem)
      .Field("PositionCount", &LightningLineRender::PositionCount, {.codec = &linePointCount})
      .Field("XNoise", &LightningLineRender::XNoise)
      .Field("ZNoise", &LightningLineRender::ZNoise)
      .Field("StartPosition", &LightningLineRender::StartPosition)
      .Field("EndPosition", &LightningLineRender::EndPosition)
      .Operation("Generate", &LightningLineRender::Generate);
  // LightningBolt::OnActivate passes the string "Despawn" to Invoke, so the operation's name and
  // that string must change together. The flags activated and hit are not registered: they are
  // running state, reset at each spawn.
  registry.Component<LightningBolt>("LightningBolt")
      .Field("LightningLineRenders", &LightningBolt::LightningLineRenders)
      .Field("HitEffectPrefab", &LightningBolt::HitEffectPrefab)
      .Field("RecycleTime", &LightningBolt::RecycleTime)
      .Field("LayerMask", &LightningBolt::LayerMask)
      .Field("HitSize", &LightningBolt::HitSize)
      .Field("MaxKill", &LightningBolt::MaxKill)
      .Field("Dammage", &LightningBolt::Dammage)
      .Operation("Despawn", &LightningBolt::Despawn);
}

}  // namespace game

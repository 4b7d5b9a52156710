// The spells that act on an area: the light ray and divine light, the lightning bolt with its lines,
// the healing circle and the snow storm, with their damage, healing, kill reports and limits.
#include <gmock/gmock.h>

#include "engine/particles/particle_system.h"
#include "game/battlefield/global_modifier_manager.h"
#include "game/battlefield/modifier.h"
#include "game/core/particle_effect.h"
#include "game/core/pool_manager.h"
#include "game/spells/divine_light.h"
#include "game/spells/light_ray.h"
#include "game/spells/lightning_bolt.h"
#include "game/spells/lightning_line_render.h"
#include "game/spells/spell_divine_light.h"
#include "game/spells/spell_heal.h"
#include "game/spells/spell_light_ray.h"
#include "game/spells/spell_lightning_bolt.h"
#include "game/spells/spell_snow_storm.h"
#include "tests/spell_effects/spell_field.h"

namespace spelleffects::test {
namespace {

using ::testing::ElementsAre;

// ---- the light ray and the divine light -------------------------------------------------------------

class RayTest : public SpellField {
 protected:
  // Builds the spell around a registered template, which Activate uses to put a ray in the world.
  // Callers set how many invaders it may hit and the damage to each, and the cooldown is fixed at
  // 5.
  game::SpellLightRay Ray(int maxKill, int damage) {
    game::SpellLightRay spell;
    spell.LightRay = &Template<game::LightRay>("LightRay");
    spell.MaxKill = maxKill;
    spell.Dammage = damage;
    spell.Cooldown = 5;
    return spell;
  }
  // Finds the ray after a cast. It can be null, so a test that is not sure of the cast asserts on
  // it first.
  game::LightRay* SpawnedRay() { return world().FindFirst<game::LightRay>(); }
};

// Five giants stand across the field at depth 20, at x -12, -6, 0, 6 and 12, and a footman stands
// at depth 26. With a limit of 3 the first three giants lose 7 life, and the last two and the
// footman lose none.
TEST_F(RayTest, TheFirstMaxKillInvadersOfTheBandAreHitAndEachCountsAsAKill) {
  std::vector<game::Unit*> band;
  for (int i = 0; i < 5; ++i) band.push_back(&Invader("Giant", {-12.0f + 6.0f * static_cast<float>(i), 0, 20}));
  game::Unit& outside = Invader("Footman", {0, 0, 26});
  Run(1);
  game::SpellLightRay spell = Ray(3, 7);
  spell.Activate(GestureAt({0, 1, 20}, game::SwipeDirection::Left));
  const int full = band[0]->currentLife + 0;
  // The strike falls between the third and the seventh frame after the cast, so life is checked on
  // both sides of it.
  Run(3);
  EXPECT_EQ(band[0]->currentLife, full) << "nothing before a tenth of a second";
  Run(4);
  // The limit is filled in the order in which the giants were made, so the indices 0 to 2 are the
  // ones hit.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(band[static_cast<size_t>(i)]->currentLife, full - 7) << i;
  EXPECT_EQ(band[3]->currentLife, full);
  EXPECT_EQ(band[4]->currentLife, full);
  EXPECT_EQ(outside.currentLife, outside.MaximumLife());
  // One report of 1 for each invader hit, not a single report of 3. The lightning bolt, in
  // contrast, sends its total in one report.
  EXPECT_THAT(reports, ElementsAre(KillReport{"SpellLightRay", 1}, KillReport{"SpellLightRay", 1},
                                   KillReport{"SpellLightRay", 1}));
  // After its time is up the ray goes back to the pool, where it is parked under the template's
  // name.
  RunSeconds(2.1f);
  EXPECT_EQ(game::PoolManager::ParkedCount("LightRay"), 1u);
}

// A gesture and the horizontal scale the ray must get from it: -1 is mirrored, 1 is as the
// template was made.
struct MirrorCase {
  const char* name;
  game::GestureType type;
  game::SwipeDirection direction;
  float scaleX;
};

class RayMirror : public RayTest, public ::testing::WithParamInterface<MirrorCase> {};

// The gesture is at x 5, yet the ray must stand at x 0 and take nothing but its depth, 12, from
// the gesture.
TEST_P(RayMirror, OnlyASwipeToTheRightMirrorsTheRay) {
  game::SpellLightRay spell = Ray(1, 1);
  game::GestureData gesture = GestureAt({5, 1, 12});
  gesture.GestureType = GetParam().type;
  gesture.Direction = GetParam().direction;
  spell.Activate(gesture);
  game::LightRay* ray = SpawnedRay();
  // The checks below go through the pointer, so the test ends here if no ray was made.
  ASSERT_NE(ray, nullptr);
  EXPECT_FLOAT_EQ(ray->transform().localScale.x, GetParam().scaleX);
  // The source sits 16 units to one side of the ray's middle. At scale 1 it is at x -16, and a
  // swipe to the right turns it over to x 16.
  EXPECT_FLOAT_EQ(ray->gameObject().transform().Find("Source")->Position().x, -16 * GetParam().scaleX)
      << "the light comes from the side the finger started from (screen right is -x)";
  EXPECT_FLOAT_EQ(ray->transform().Position().x, 0) << "across the whole field";
  EXPECT_NEAR(ray->transform().Position().z, 12, 0.01f) << "at the depth of the gesture";
}

// Both swipe directions across the field are covered, and the stationary gesture stands for those
// that are not swipes and keep the normal scale.
INSTANTIATE_TEST_SUITE_P(Gestures, RayMirror,
                         ::testing::Values(MirrorCase{"SwipeRight", game::GestureType::Swipe, game::SwipeDirection::Right, -1},
                                           MirrorCase{"SwipeLeft", game::GestureType::Swipe, game::SwipeDirection::Left, 1},
                                           MirrorCase{"Stationary", game::GestureType::Stationary, game::SwipeDirection::Up, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A pooled ray keeps its transform, so the scale has to be written on every cast. If it were set
// for right swipes alone, the second ray here would still have -1.
TEST_F(RayTest, AMirroredRayComesBackFromThePoolUnmirroredForASwipeLeft) {
  game::SpellLightRay spell = Ray(1, 1);
  spell.Activate(GestureAt({0, 1, 12}, game::SwipeDirection::Right));
  // Lets the first ray go back to the pool, so that the second cast takes it from there.
  RunSeconds(2.2f);
  spell.Activate(GestureAt({0, 1, 12}, game::SwipeDirection::Left));
  EXPECT_FLOAT_EQ(SpawnedRay()->transform().localScale.x, 1);
}

// One guard and the footman stand at depth 4, where the gesture is, and the other guard at -3.
// Healing and damage come at different times, so the frames are stepped in two parts.
TEST_F(RayTest, DivineLightHealsTheGuardsOfItsBandAFrameAfterItsSpawnAndStrikesATenthOfASecondAfter) {
  game::Guard& inBand = PlaceGuard({-4, 0, 4});
  game::Guard& elsewhere = PlaceGuard({4, 0, -3});
  game::Unit& footman = Invader("Footman", {2, 0, 4});
  Run(1);
  // Lowered so that healing by 20 shows: 10 becomes 30 in the band and stays 10 outside it.
  inBand.currentLife = elsewhere.currentLife = 10;
  game::SpellDivineLight spell;
  spell.DivineLight = &Template<game::DivineLight>("DivineLight");
  spell.MaxKill = 3;
  spell.Dammage = 5;
  spell.Heal = 20;
  spell.Activate(GestureAt({0, 1, 4}, game::SwipeDirection::Left));
  // The cast itself heals nobody; that takes the frame run next.
  EXPECT_EQ(inBand.currentLife, 10);
  Run(1);
  EXPECT_EQ(inBand.currentLife, 30);
  EXPECT_EQ(elsewhere.currentLife, 10);
  EXPECT_EQ(footman.currentLife, footman.MaximumLife()) << "the light has not struck yet";
  Run(6);
  EXPECT_EQ(footman.currentLife, footman.MaximumLife() - 5);
  EXPECT_THAT(reports, ElementsAre(KillReport{"SpellLightRay", 1})) << "reported as the light ray's";
}

// ---- the lightning bolt ---------------------------------------------------------------------------

class BoltTest : public SpellField {
 protected:
  // Same pattern as for the ray: a template, a limit of targets, the damage to each and a fixed
  // cooldown, here 6.
  game::SpellLightningBolt Bolt(int maxKill, int damage) {
    game::SpellLightningBolt spell;
    spell.LightningBoltPrefab = &Template<game::LightningBolt>("LightningBolt");
    spell.MaxKill = maxKill;
    spell.Dammage = damage;
    spell.Cooldown = 6;
    return spell;
  }
};

// Ten raiders with 4 life stand in a column at x 3, from depth 30 down to 3, and a damage of 5
// kills any of them. The limit of 2 must hold although all ten are in reach of the column, and the
// raider at x 9 is left alone.
TEST_F(BoltTest, AtMostMaxKillOfTheColumnAreStruckAndTheKillsReportedOnce) {
  std::vector<game::Unit*> column;
  for (int i = 0; i < 10; ++i) column.push_back(&Invader("Raider", {3, 0, 30.0f - 3.0f * static_cast<float>(i)}, 4));
  game::Unit& aside = Invader("Raider", {9, 0, 20}, 4);
  Run(1);
  game::SpellLightningBolt spell = Bolt(2, 5);
  spell.Activate(GestureAt({3, 1, 10}, game::SwipeDirection::Down));
  Run(3);
  int struck = 0;
  // Counts the dead wherever they stand, because the test fixes how many are struck and not which
  // ones.
  for (game::Unit* unit : column) struck += unit->currentLife <= 0 ? 1 : 0;
  EXPECT_EQ(struck, 2);
  EXPECT_EQ(aside.currentLife, 4);
  // Both kills arrive together in one report with a count of 2.
  EXPECT_THAT(reports, ElementsAre(KillReport{"SpellLightningBolt", 2}));
}

// A report is sent even when the count is 0, so a listener has to accept zero.
TEST_F(BoltTest, ABoltThatStrikesNobodyReportsNoneAndIsGoneAfterItsRecycleTime) {
  game::SpellLightningBolt spell = Bolt(3, 5);
  spell.Activate(GestureAt({-5, 1, 10}, game::SwipeDirection::Down));
  Run(2);
  EXPECT_THAT(reports, ElementsAre(KillReport{"SpellLightningBolt", 0}));
  const game::LightningBolt& bolt = *world().FindFirst<game::LightningBolt>();
  // Waits for the bolt's own RecycleTime, so the test still holds if the template's value is
  // changed.
  RunSeconds(bolt.RecycleTime);
  EXPECT_EQ(game::PoolManager::ParkedCount("LightningBolt"), 1u);
}

// Checks the shape of the lines in their own space: the ends are fixed, the points between them
// are jittered, and the sparks have to follow.
TEST_F(BoltTest, ItsLinesRunDownTheFieldFromTheBoltWithTheirSparksOnThem) {
  game::SpellLightningBolt spell = Bolt(1, 1);
  spell.Activate(GestureAt({0, 1, 10}, game::SwipeDirection::Down));
  Run(3);
  game::LightningBolt& bolt = *world().FindFirst<game::LightningBolt>();
  EXPECT_TRUE(bolt.activated);
  for (const engine::Ref<game::LightningLineRender>& ref : bolt.LightningLineRenders) {
    game::LightningLineRender& line = *ref;
    for (const engine::Ref<engine::LineRenderer>& renderer : line.LineRenderers) {
      const std::vector<engine::Vec3>& points = renderer->points;
      ASSERT_EQ(points.size(), static_cast<size_t>(line.PositionCount));
      // The ends carry no jitter across, so the line starts exactly at StartPosition on the axis
      // and its last point is at EndPosition.
      EXPECT_EQ(points.front(), (engine::Vec3{0, 0, line.StartPosition}));
      EXPECT_FLOAT_EQ(points.back().z, line.EndPosition);
      // Runs from the second point to the last but one, leaving out both ends, which are checked
      // above.
      for (size_t k = 1; k + 1 < points.size(); ++k) {
        EXPECT_LE(std::abs(points[k].x), line.XNoise);
        EXPECT_LT(points[k].z, 0) << "the middle points descend from 0";
      }
      // The jitter is random, so equal points show that it was drawn once and handed to all
      // renderers, not drawn again for each.
      EXPECT_EQ(points, line.LineRenderers.front()->points) << "every renderer draws the same line";
    }
    // Every spark lies on the line's band: within the jitter across, between its ends along.
    const engine::Mat4 toLine = line.LineRenderers.front()->PointsToWorld().Inverse() * line.ParticleSystem->SimulationToWorld();
    // Sparks are simulated in a space of their own. The matrix above takes them to the world and
    // then into the line's space, where they can be compared with its ends.
    for (const engine::Particle& spark : line.ParticleSystem->LiveParticles()) {
      const engine::Vec3 p = toLine.TransformPoint(spark.position);
      // The 2 units added to each bound leave room for sparks a little off the line.
      EXPECT_LE(std::abs(p.x), line.XNoise + 2.0f);
      // StartPosition is the larger z and EndPosition the smaller, so the start is the upper bound
      // and the end the lower one.
      EXPECT_LE(p.z, line.StartPosition + 2.0f);
      EXPECT_GE(p.z, line.EndPosition - 2.0f);
    }
  }
}

// ---- the healing circle ---------------------------------------------------------------------------

class HealTest : public SpellField {
 protected:
  // Two effects are needed: one for the circle on the ground and one placed on each guard healed.
  // Points and radius come from the caller, and the cooldown is 10.
  game::SpellHeal Heal(int points, int radius) {
    game::SpellHeal spell;
    spell.HealEffectArea = &Template<game::ParticleEffect>("HealArea");
    spell.HealEffectUnit = &Template<game::ParticleEffect>("HealUnit");
    spell.HealPoints = points;
    spell.Radius = radius;
    spell.Cooldown = 10;
    return spell;
  }
};

// The circle has radius 5 around the origin. The guards at 0 and about 2.2 units away are healed,
// the one at 12 is out of reach, and the fallen one lies inside but must be passed over.
TEST_F(HealTest, TheGuardsStandingInTheCircleAreHealedUpToTheirLife) {
  game::Guard& near = PlaceGuard({0, 0, 0});
  game::Guard& almostWhole = PlaceGuard({2, 0, 1});
  game::Guard& far = PlaceGuard({12, 0, 0});
  game::Guard& fallen = PlaceGuard({-2, 0, 0});
  Run(1);
  // The guard outside the circle is lowered too, since at full life it could not show a wrong
  // heal.
  near.currentLife = far.currentLife = 10;
  // Only 5 short of full life, so a heal of 20 has to stop at the maximum.
  almostWhole.currentLife = almostWhole.MaximumLife() - 5;
  fallen.ForceKill();
  // A frame passes between the death and the cast, and the fallen guard's life is noted after it,
  // as the value that must not change.
  Run(1);
  const int fallenLife = fallen.currentLife;
  game::SpellHeal spell = Heal(20, 5);
  spell.Activate(GestureAt({0, 1, 0}));
  EXPECT_EQ(near.currentLife, 30);
  EXPECT_EQ(almostWhole.currentLife, almostWhole.MaximumLife());
  EXPECT_EQ(far.currentLife, 10);
  EXPECT_EQ(fallen.currentLife, fallenLife) << "a fallen Guard has no collider and is not healed";
  EXPECT_EQ(ActiveCount<game::ParticleEffect>(), 1 + 2) << "the circle and one effect on each Guard healed";
}

// An empty circle is still a cast: the load is set to the full cooldown of 10, and the one effect
// in the world is the circle.
TEST_F(HealTest, ACircleWithNoGuardInItStillShowsAndCoolsDown) {
  game::SpellHeal spell = Heal(20, 5);
  spell.Activate(GestureAt({0, 1, 20}));
  EXPECT_FLOAT_EQ(spell.Load, 10);
  EXPECT_EQ(ActiveCount<game::ParticleEffect>(), 1);
}

// ---- the snow storm -------------------------------------------------------------------------------

TEST_F(SpellField, ASnowStormSlowsForItsDurationAndSnowsForTenSecondsLess) {
  // The slow and the snowfall run for different times: the modifier lasts all 15 seconds, while
  // snow is emitted for 15 - 10 = 5.
  game::SpellSnowStorm spell;
  spell.StormEffect = &Template<game::ParticleEffect>("SnowStorm");
  // The storm appears at this fixed place and not at the gesture, which is at (0, 1, 0).
  spell.SpawnPosition = {0, 14, 14};
  spell.SlowPercent = 30;
  spell.Duration = 15;
  spell.Cooldown = 20;
  spell.Activate(GestureAt({0, 1, 0}));
  // Must hold before the first entry is read below.
  ASSERT_EQ(game::GlobalModifierManager::GlobalModifiers().size(), 1u);
  auto* slow = dynamic_cast<game::SpeedGlobalModifier*>(game::GlobalModifierManager::GlobalModifiers()[0].get());
  ASSERT_NE(slow, nullptr);
  // The percentage is divided by 100, so 30 gives a factor of 0.3.
  EXPECT_FLOAT_EQ(slow->SpeedFactor, 0.3f);
  EXPECT_FLOAT_EQ(slow->Duration, 15);
  game::ParticleEffect* storm = world().FindFirst<game::ParticleEffect>();
  ASSERT_NE(storm, nullptr);
  EXPECT_EQ(storm->transform().Position(), (engine::Vec3{0, 14, 14}));
  EXPECT_FLOAT_EQ(storm->ParticleSystem()->emission.duration, 5);
  // Just past the 5 seconds of snowfall. The next wait brings the total to 15.1, just past the
  // slow's duration.
  RunSeconds(5.1f);
  EXPECT_FALSE(storm->ParticleSystem()->IsEmitting());
  RunSeconds(10);
  EXPECT_TRUE(game::GlobalModifierManager::GlobalModifiers().empty()) << "the slow has worn off";
}

// No storm effect is assigned, and the slow is made all the same. The three casts cover a new
// modifier, one taken up again after it ended, and one made because the other is still running.
TEST_F(SpellField, ALaterStormReusesAFinishedSlowInsteadOfMakingOne) {
  game::SpellSnowStorm spell;
  spell.SlowPercent = 50;
  spell.Duration = 1;
  spell.Activate(GestureAt({0, 1, 0}));
  // Kept just to compare addresses, which tells a reused object from a new one.
  const game::GloablModifier* first = game::GlobalModifierManager::GlobalModifiers()[0].get();
  // Longer than the slow's 1 second, so the list is empty before the next cast.
  RunSeconds(1.5f);
  ASSERT_TRUE(game::GlobalModifierManager::GlobalModifiers().empty());
  spell.Activate(GestureAt({0, 1, 0}));
  EXPECT_EQ(game::GlobalModifierManager::GlobalModifiers()[0].get(), first);
  // Cast while the reused slow is still active, so the list has to grow to a second entry.
  spell.Activate(GestureAt({0, 1, 0}));
  EXPECT_NE(game::GlobalModifierManager::GlobalModifiers()[1].get(), first) << "one still running is never shared";
}

}  // namespace
}  // namespace spelleffects::test

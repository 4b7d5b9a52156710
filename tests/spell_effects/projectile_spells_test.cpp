// The spells that deliver their damage by something that falls or flies: the direct strike, the
// falling star, the fireball volley and the gun battery, with their damage, kill reports and limits.
#include <gmock/gmock.h>

#include <set>

#include "engine/core/reflection.h"
#include "game/core/particle_effect.h"
#include "game/core/pool_manager.h"
#include "game/spells/bullet.h"
#include "game/spells/falling_star.h"
#include "game/spells/fire_ball.h"
#include "game/spells/gun_shots.h"
#include "game/spells/spell_basic.h"
#include "game/spells/spell_falling_star.h"
#include "game/spells/spell_fire_ball.h"
#include "game/spells/spell_gun_shots.h"
#include "tests/spell_effects/spell_field.h"

namespace spelleffects::test {
namespace {

using ::testing::ElementsAre;

// ---- the direct strike ------------------------------------------------------------------------------

class StrikeTest : public SpellField {
 protected:
  // The base set-up must run first, as it builds the world, the camera and the report listener
  // that every cast relies on. The spell itself sits on no game object, so its fields are filled
  // in by hand.
  void SetUp() override {
    SpellField::SetUp();
    strike.Dammage = 10;
    strike.Cooldown = 2;
    strike.SpellEntityKey = "Strike";
    strike.HitPrefab = &Template<game::ParticleEffect>("StrikeHit");
  }
  game::SpellBasic strike;
};

// The only invader stands at x 6 and the tap lands over x -6, twelve units away. A miss must not
// start the cooldown, which is why readiness is checked as well as the missing report and effect.
TEST_F(StrikeTest, ATapOnEmptyGroundCastsNothingAndLeavesTheSpellReady) {
  Invader("Footman", {6, 0, 20});
  Run(1);
  strike.Activate(GestureAt({-6, 1, 20}));
  EXPECT_TRUE(strike.IsReady());
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(ActiveCount<game::ParticleEffect>(), 0);
}

// Three strikes of 10 take a life of 25 to 15, 5 and then -5, so only the third one kills and the
// list ends with a single report.
TEST_F(StrikeTest, TheInvaderUnderTheFingerIsStruckAndItsDeathReported) {
  game::Unit& footman = Invader("Footman", {0, 0, 20}, 25);
  Run(1);
  strike.Activate(GestureAt({0, 1, 20}));
  EXPECT_EQ(footman.currentLife, 15);
  EXPECT_FLOAT_EQ(strike.Load, 2);
  EXPECT_EQ(ActiveCount<game::ParticleEffect>(), 1) << "the hit effect";
  EXPECT_TRUE(reports.empty()) << "a hit that does not kill reports nothing";
  // Clearing the load by hand skips the two-second cooldown without running the world on, so
  // nothing else changes between the strikes.
  strike.Load = 0;
  strike.Activate(GestureAt({0, 1, 20}));
  strike.Load = 0;
  strike.Activate(GestureAt({0, 1, 20}));
  EXPECT_THAT(reports, ElementsAre(KillReport{"Strike", 1}));
}

// ---- the falling star -------------------------------------------------------------------------------

class StarTest : public SpellField {
 protected:
  // Puts a star at the given point with its limits set, overriding whatever the template holds.
  // Callers then call Hit themselves, which tests the blast without waiting for a fall.
  game::FallingStar& StarAt(engine::Vec3 at, int damage, int maxKill, float radius) {
    game::FallingStar* star = game::PoolManager::Spawn(Template<game::FallingStar>("FallingStar"), at);
    star->Dammage = damage;
    star->MaxKill = maxKill;
    star->Radius = radius;
    return *star;
  }
};

TEST_F(StarTest, TheBlastStopsOnceMaxKillInvadersHaveDied) {
  // Query order is the invaders' made order: a strong one first, then four weak ones.
  game::Unit& strong = Invader("Footman", {0, 0, 20}, 30);
  std::vector<game::Unit*> weak;
  // The four stand at x 0, 0.5, 1 and 1.5, one unit behind the strong one. The farthest is about
  // 1.8 from the centre, well within the radius of 4, so those left unhurt were spared by the kill
  // limit and not by distance.
  for (int i = 0; i < 4; ++i) weak.push_back(&Invader("Raider", {0.5f * static_cast<float>(i), 0, 21}, 5));
  Run(1);
  StarAt({0, 0, 20}, 10, 2, 4).Hit();
  EXPECT_EQ(strong.currentLife, 20) << "damaged though it did not die";
  EXPECT_LE(weak[0]->currentLife, 0);
  EXPECT_LE(weak[1]->currentLife, 0);
  EXPECT_EQ(weak[2]->currentLife, 5) << "the blast ended at the second kill";
  EXPECT_EQ(weak[3]->currentLife, 5);
  EXPECT_THAT(reports, ElementsAre(KillReport{"SpellFallingStar", 2}));
}

// No step may run between the two blasts: both invaders must have spent their life while IsAlive
// still holds. The limit of 3 is above the two invaders present, so it cannot be what keeps the
// second count at 0.
TEST_F(StarTest, AnInvaderStruckDownEarlierInTheFrameIsNotKilledAgain) {
  game::Unit& fallen = Invader("Raider", {0, 0, 20}, 5);
  game::Unit& standing = Invader("Raider", {0.5f, 0, 21}, 5);
  Run(1);
  StarAt({0, 0, 20}, 10, 3, 4).Hit();
  EXPECT_THAT(reports, ElementsAre(KillReport{"SpellFallingStar", 2}));
  // A second star in the same frame, before the late step lays them down: both already dead.
  StarAt({0, 0, 20}, 10, 3, 4).Hit();
  EXPECT_THAT(reports, ElementsAre(KillReport{"SpellFallingStar", 2}, KillReport{"SpellFallingStar", 0}));
  EXPECT_TRUE(fallen.IsAlive) << "still to die in the late step";
  EXPECT_TRUE(standing.IsAlive);
}

// Covers two ways to kill nobody: damage too small for the invader it reaches, then a blast 25
// units away from it with a radius of 3. Each blast gives its own report of 0.
TEST_F(StarTest, AStarThatKillsNobodyStillReportsNone) {
  Invader("Footman", {0, 0, 20});
  Run(1);
  StarAt({0, 0, 20}, 1, 3, 3).Hit();
  StarAt({-15, 0, 0}, 50, 3, 3).Hit();
  EXPECT_THAT(reports, ElementsAre(KillReport{"SpellFallingStar", 0}, KillReport{"SpellFallingStar", 0}));
}

// The star must carry the spell's values, not the template's: 30 less 12 leaves 18. The report is
// named SpellFallingStar even though the spell's own key here is FallingStar, unlike the direct
// strike, which reports under its key.
TEST_F(StarTest, TheCastDropsTheStarWhereTheGestureBeganAndItsFallHitsAndReturnsIt) {
  game::Unit& footman = Invader("Footman", {3, 0, 15}, 30);
  Run(1);
  game::SpellFallingStar spell;
  spell.FallingStar = &Template<game::FallingStar>("FallingStar");
  spell.Dammage = 12;
  spell.MaxKill = 3;
  spell.Radius = 2;
  spell.Cooldown = 8;
  spell.SpellEntityKey = "FallingStar";
  spell.Activate(GestureAt({3, 1, 15}));
  EXPECT_FLOAT_EQ(spell.Load, 8);
  Run(10);
  EXPECT_EQ(footman.currentLife, 30) << "still falling";
  RunSeconds(2);
  EXPECT_EQ(footman.currentLife, 18);
  EXPECT_THAT(reports, ElementsAre(KillReport{"SpellFallingStar", 0}));
  EXPECT_EQ(game::PoolManager::ParkedCount("FallingStar"), 1u) << "back in the pool at the end of its fall";
}

// ---- fireballs ----------------------------------------------------------------------------------------

class FireBallTest : public SpellField {
 protected:
  // A fireball already flying at the invaders from just in front of them.
  void Launch(engine::Vec3 from) {
    // The tests allow one second for flight and hit, so the delay is cleared before Go and the
    // ball leaves at once.
    game::FireBall* ball = game::PoolManager::Spawn(Template<game::FireBall>("FireBall"), from);
    ball->Delay = 0;
    ball->Go();
  }
};

// The template's direct hit takes 3, so 10 becomes 7. The neighbour has a life of 1, so even the
// weakest splash would show.
TEST_F(FireBallTest, AHitThatDoesNotKillSplashesNothingAndReportsNothing) {
  game::Unit& target = Invader("Footman", {0, 0, 20}, 10);
  game::Unit& beside = Invader("Raider", {1.2f, 0, 19.6f}, 1);
  Run(1);
  Launch({0, 1.5f, 23});
  RunSeconds(1);
  EXPECT_EQ(target.currentLife, 7);
  EXPECT_EQ(beside.currentLife, 1) << "no splash after a hit that did not kill";
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(game::PoolManager::ParkedCount("FireBall"), 1u) << "back in the pool after its first invader";
}

// The target's life of 3 is just what the direct hit takes. The splash takes 1, which kills the
// weak neighbour and leaves the sturdy one at 4. The two kills come as two reports of 1, not as
// one report of 2.
TEST_F(FireBallTest, AKillingHitSplashesEveryoneAroundAndReportsEachKillTheTargetIncluded) {
  game::Unit& target = Invader("Footman", {0, 0, 20}, 3);
  // Both neighbours stand at z 19.6, slightly behind the target at 20, so a ball coming from z 23
  // meets the target first.
  game::Unit& weak = Invader("Raider", {1.0f, 0, 19.6f}, 1);
  game::Unit& sturdy = Invader("Raider", {-1.0f, 0, 19.6f}, 5);
  Run(1);
  Launch({0, 1.5f, 23});
  RunSeconds(1);
  EXPECT_LE(target.currentLife, 0);
  EXPECT_LE(weak.currentLife, 0);
  EXPECT_EQ(sturdy.currentLife, 4);
  EXPECT_THAT(reports, ElementsAre(KillReport{"SpellFireBall", 1}, KillReport{"SpellFireBall", 1}));
}

TEST_F(FireBallTest, TheSplashConsidersAtMostTenColliders) {
  game::Unit& target = Invader("Footman", {0, 0, 20}, 3);
  // Integer division and remainder lay the fourteen out as two rows of seven: x runs from -0.3 to
  // 0.3, at z 19.6 and then 19.7. With the target, fifteen invaders are close enough to die, yet
  // only ten kills are reported.
  for (int i = 0; i < 14; ++i) Invader("Raider", {0.1f * static_cast<float>(i % 7) - 0.3f, 0, 19.6f + 0.1f * static_cast<float>(i / 7)}, 1);
  Run(1);
  Launch({0, 1.5f, 23});
  RunSeconds(1);
  EXPECT_LE(target.currentLife, 0);
  EXPECT_EQ(reports.size(), 10u);
}

// The gesture is at z 0, yet the balls appear at z 40 with x between -10 and 10. Those are the
// ZSpawn and XSpawn that the fixture puts in the settings.
TEST_F(FireBallTest, AVolleyWaitsOnTheSpawnLineThenFliesDownTheField) {
  game::SpellFireBall spell;
  spell.FireBallPrefab = &Template<game::FireBall>("FireBall");
  spell.FireBallCount = 5;
  spell.MaxDelay = 1;
  spell.Cooldown = 9;
  spell.Activate(GestureAt({0, 1, 0}));
  std::vector<game::FireBall*> balls;
  world().FindAll(balls);
  ASSERT_EQ(balls.size(), 5u);
  for (game::FireBall* ball : balls) {
    const engine::Vec3 p = ball->transform().Position();
    EXPECT_FLOAT_EQ(p.z, 40);
    EXPECT_FLOAT_EQ(p.y, 1.5f);
    EXPECT_GE(p.x, -10);
    EXPECT_LE(p.x, 10);
    EXPECT_GE(ball->Delay, 0);
    EXPECT_LE(ball->Delay, 1);
  }
  // No ball waits longer than one second, so after two seconds even the latest has flown for about
  // one, enough to be more than 10 units down the field.
  RunSeconds(2);
  for (game::FireBall* ball : balls) EXPECT_LT(ball->transform().Position().z, 40 - 10) << "in flight along -z";
}

// ---- the gun battery ----------------------------------------------------------------------------------

// Counts the bullets of a battery as they come out of the pool.
class ShotCounter : public engine::Component {
 public:
  // One count shared by every bullet. It is a plain static that lives as long as the process, so
  // each test has to start it from 0 itself.
  static inline int shots = 0;
  void OnActivate() override { ++shots; }
};

class GunShotsTest : public SpellField {
 protected:
  // The counter goes on the Bullet template before any test spawns from it, so that spawned
  // bullets carry one. Its type is registered first, and the template is const to readers, hence
  // the cast.
  static void SetUpTestSuite() {
    SpellField::SetUpTestSuite();
    // The static initialiser runs once per process. If the suite were set up again, a second
    // counter on the same template would count each shot twice.
    static const bool counted = [] {
      engine::TypeRegistry::Global().Component<ShotCounter>("ShotCounter");
      const_cast<engine::GameObject*>(content().Template("Bullet"))->AddComponent<ShotCounter>();
      return true;
    }();
    (void)counted;
  }
  void SetUp() override {
    SpellField::SetUp();
    ShotCounter::shots = 0;
  }
};

// The checks fall at 0.23, 5.25, 5.95 and 6.85 seconds after the cast, since each run adds to the
// one before. The battery must still be out at the third and parked by the fourth.
TEST_F(GunShotsTest, TheDefaultsFireTwentyFiveBulletsOverFiveSecondsThenTheBatteryLeaves) {
  game::SpellGunShots spell;
  spell.GunShots = &Template<game::GunShots>("GunShots");
  spell.Activate(GestureAt({4, 1, 10}));
  std::vector<game::GunShots*> batteries;
  world().FindAll(batteries);
  ASSERT_EQ(batteries.size(), 1u);
  EXPECT_NEAR(batteries[0]->transform().Position().x, 4, 0.01f) << "level with the gesture's start";
  EXPECT_FLOAT_EQ(batteries[0]->transform().Position().z, 40);
  RunSeconds(0.23f);
  EXPECT_EQ(ShotCounter::shots, 0) << "no shot before a quarter of a second";
  RunSeconds(5.25f - 0.23f);
  EXPECT_EQ(ShotCounter::shots, 25);
  RunSeconds(0.7f);
  EXPECT_EQ(game::PoolManager::ParkedCount("GunShots"), 0u) << "still there until six seconds";
  RunSeconds(0.9f);
  EXPECT_EQ(game::PoolManager::ParkedCount("GunShots"), 1u) << "its leaving animation has put it away";
}

// The second invader stands two units behind the first in the line of flight, with a life of 1, so
// a bullet that went on would kill it. The bullet is not parked after one second but is after 2.3.
TEST_F(GunShotsTest, ABulletStopsAtItsFirstInvaderHitsItOnceAndReportsTheKill) {
  game::Unit& first = Invader("Raider", {0, 0, 20}, 1);
  game::Unit& behind = Invader("Raider", {0, 0, 18}, 1);
  Run(1);
  game::PoolManager::Spawn(Template<game::Bullet>("Bullet"), engine::Vec3{0, 1.5f, 24});
  RunSeconds(1);
  EXPECT_LE(first.currentLife, 0);
  EXPECT_EQ(behind.currentLife, 1) << "stopped at the first";
  EXPECT_THAT(reports, ElementsAre(KillReport{"SpellGunShots", 1}));
  EXPECT_EQ(game::PoolManager::ParkedCount("Bullet"), 0u);
  RunSeconds(1.3f);
  EXPECT_EQ(game::PoolManager::ParkedCount("Bullet"), 1u) << "back in the pool two seconds after the hit";
}

TEST_F(GunShotsTest, AGuardInTheWayStopsABulletAndIsNotHurt) {
  game::Guard& guard = PlaceGuard({0, 0, 10});
  Run(1);
  // The life is read from the placed Guard, so the test does not depend on the number its template
  // gives.
  const int life = guard.currentLife;
  game::Bullet* bullet = game::PoolManager::Spawn(Template<game::Bullet>("Bullet"), engine::Vec3{0, 1.5f, 16});
  ASSERT_NE(bullet, nullptr);
  RunSeconds(1);
  EXPECT_GT(bullet->transform().Position().z, 10) << "stopped at the Guard's reach, not flown through";
  EXPECT_EQ(guard.currentLife, life);
  EXPECT_TRUE(reports.empty());
}

// The template's values are 3 and 1, as the tests above show. Here 30 kills the target outright
// and the splash takes 18 to 8, so only the target's kill is reported.
TEST_F(FireBallTest, ARanksDamageIsWhatItsFireballsHitFor) {
  game::Unit& target = Invader("Footman", {0, 0, 20}, 30);
  game::Unit& beside = Invader("Raider", {1.0f, 0, 19.6f}, 18);
  Run(1);
  game::FireBall* ball = game::PoolManager::Spawn(Template<game::FireBall>("FireBall"), engine::Vec3{0, 1.5f, 23});
  // Launch would call Go with the template's damage, so the ball is spawned here and given its
  // values before it sets off.
  ball->Dammage = 30;
  ball->SplashDammage = 10;
  ball->Delay = 0;
  ball->Go();
  RunSeconds(1);
  EXPECT_LE(target.currentLife, 0);
  EXPECT_EQ(beside.currentLife, 8);
  EXPECT_THAT(reports, ElementsAre(KillReport{"SpellFireBall", 1}));
}

}  // namespace
}  // namespace spelleffects::test

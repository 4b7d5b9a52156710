// The invaders with rules of their own: skeletons that rise again after a fall, magicians whose
// shield sphere protects them and every invader inside it for a while.
#include <vector>

#include "tests/game_support/battle_fixture.h"
#include "engine/core/random.h"
#include "game/battlefield/magician.h"
#include "game/battlefield/move.h"
#include "game/battlefield/skeleton.h"
#include "game/battlefield/unit_manager.h"

namespace battle::test {
namespace {

using Source = game::Killable::DammageSource;

// Fixes the random seed before skeletons are spawned and struck, because whether a fallen skeleton
// dies or lies waiting to rise is a draw. With the seed set, the same skeletons lie down on every
// run.
class SkeletonTest : public BattleTest {
 protected:
  // The cast to a reference throws std::bad_cast if the spawned unit is of another class, so a
  // wrong template stops the test here instead of giving a null pointer.
  game::Skeleton& Skeleton(engine::Vec3 at) {
    return dynamic_cast<game::Skeleton&>(SpawnInvader("Skeleton", at));
  }
  // A skeleton struck down that lies waiting to rise, found by trying seeds.
  game::Skeleton& LyingSkeleton(engine::Vec3 at) {
    // The loop has no upper bound and ends only when a seed gives a skeleton that lies. Skeletons
    // from failed tries are not removed here, so the world may hold more than the one returned.
    for (uint64_t seed = 1;; ++seed) {
      engine::Random::Global().Seed(seed);
      game::Skeleton& skeleton = Skeleton(at);
      Run(1);
      // Damage equal to the current life takes exactly all of it, whatever the template's maximum
      // is.
      skeleton.TakeDamage(skeleton.currentLife, Source::Player);
      Run(1);
      if (skeleton.IsLying()) return skeleton;
    }
  }
};

// At one in four, 120 falls should leave about 30 lying. The limits of 18 and 45 allow for chance,
// so the test need not change when the order of draws does.
TEST_F(SkeletonTest, AboutOneFallInFourRisesTwoToFourSecondsLaterWithFullLife) {
  engine::Random::Global().Seed(3);
  std::vector<game::Skeleton*> skeletons;
  // Lays out a grid of 12 columns and 10 rows, 6 units apart. The integer division picks the row:
  // i = 13 stands at x 6, z 106.
  for (int i = 0; i < 120; ++i) skeletons.push_back(&Skeleton({static_cast<float>(i % 12) * 6, 0, 100.0f + static_cast<float>(i / 12) * 6}));
  Run(1);
  for (game::Skeleton* s : skeletons) s->TakeDamage(s->currentLife, Source::Player);
  Run(1);
  std::vector<game::Skeleton*> lying;
  for (game::Skeleton* s : skeletons)
    if (s->IsLying()) {
      lying.push_back(s);
    } else {
      EXPECT_FALSE(s->IsAlive);
    }
  EXPECT_GE(lying.size(), 18u);
  EXPECT_LE(lying.size(), 45u);
  for (game::Skeleton* s : lying) EXPECT_TRUE(s->IsAlive) << "lying is still alive: no death, no loot, no report";
  // Still short of the two-second minimum, even with the frame already run.
  RunSeconds(1.9f);
  for (game::Skeleton* s : lying) EXPECT_TRUE(s->IsLying());
  // The longest wait, and the rise animation that follows it.
  RunSeconds(3.5f);
  // About 5.4 seconds have passed since the fall, so a four-second wait still leaves some 1.4
  // seconds for the animation.
  for (game::Skeleton* s : lying) {
    EXPECT_FALSE(s->IsLying());
    EXPECT_TRUE(s->IsAlive);
    EXPECT_EQ(s->currentLife, s->MaximumLife());
  }
}

TEST_F(SkeletonTest, ARisenSkeletonWhoseFoeDiedWhileItLayWalksOn) {
  game::Guard& guard = PlaceGuard("Guard", {60, 0, 60});
  game::Skeleton& skeleton = LyingSkeleton({60, 0, 62});
  // The target is set while the skeleton lies and the guard dies before it can rise, so the rise
  // has to cope with a foe that is already dead.
  skeleton.SetTarget(&guard);
  guard.ForceKill();
  // Longer than the longest wait of four seconds plus the rise animation.
  RunSeconds(6);
  ASSERT_FALSE(skeleton.IsLying());
  EXPECT_EQ(skeleton.target(), nullptr);
  EXPECT_TRUE(skeleton.MoveAgent->enabled);
  EXPECT_FALSE(skeleton.MoveAgent->isStopped);
}

TEST_F(SkeletonTest, ASkeletonLyingWhenTheBattleEndsStaysDownAndReturnsToThePool) {
  world().CreateObject("Units").AddComponent<game::UnitManager>();
  game::Skeleton& skeleton = LyingSkeleton({0, 0, 80});
  // No game manager here: the clean-up runs while the state still reads PLAY, as it may when it
  // subscribed first.
  game::GameManager::RaiseGameOver();
  // No frame runs between the event and these checks: the fall and the end of lying must both
  // happen inside the call.
  EXPECT_FALSE(skeleton.IsAlive);
  EXPECT_FALSE(skeleton.IsLying());
  // Outlasts any wait, so a rise still pending after the clean-up would show up here.
  RunSeconds(6);
  EXPECT_FALSE(skeleton.gameObject().ActiveSelf()) << "back in the pool";
}

class MagicianTest : public BattleTest {};

TEST_F(MagicianTest, TheShieldComesAfterTwoToEightSecondsAndProtectsEveryoneInsideForTwo) {
  engine::Random::Global().Seed(11);
  auto& magician = dynamic_cast<game::Magician&>(SpawnInvader("Magician", {0, 0, 80}));
  // The two footmen stand 1.5 units on either side of the magician, near enough for the sphere to
  // cover both.
  game::Unit& friendInside = SpawnInvader("Footman", {1.5f, 0, 80});
  game::Unit& leaver = SpawnInvader("Footman", {-1.5f, 0, 80});
  EXPECT_GE(magician.spellCoolDown(), 2.0f);
  EXPECT_LE(magician.spellCoolDown(), 8.0f);
  float shieldedAt = -1;
  // Steps at most 540 frames, nine seconds at sixty a second, to catch the first shielded frame.
  // If none comes, shieldedAt stays -1 and the assertion below fails.
  for (int frame = 0; frame < 9 * 60 && shieldedAt < 0; ++frame) {
    Run(1);
    if (magician.IsShielded()) shieldedAt = static_cast<float>(world().time().time);
  }
  ASSERT_GE(shieldedAt, 2.0f);
  EXPECT_LE(shieldedAt, 8.1f);
  Run(2);  // the sphere's contacts begin
  // TakeDamage returns false when the hit is refused, which is how protection is observed here.
  EXPECT_FALSE(magician.TakeDamage(5, Source::Player));
  EXPECT_FALSE(friendInside.TakeDamage(5, Source::Player));
  EXPECT_FALSE(leaver.TakeDamage(5, Source::Player));
  leaver.transform().localPosition = {-40, 0, 80};
  Run(2);
  EXPECT_TRUE(leaver.TakeDamage(5, Source::Player)) << "out of the sphere it is vulnerable at once";
  // Together with the four frames already run since the shield was seen, this passes its
  // two-second life.
  RunSeconds(2);
  EXPECT_TRUE(magician.TakeDamage(5, Source::Player)) << "the shield lasts two seconds";
  EXPECT_TRUE(friendInside.TakeDamage(5, Source::Player));
  RunSeconds(1);
  EXPECT_FALSE(magician.IsShielded()) << "the dismissal animation ends with the sphere gone";
}

}  // namespace
}  // namespace battle::test

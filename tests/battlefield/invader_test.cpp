// Invaders on the way-point graph: where they head, how fast, whom they fight, and the clean-up at the
// end of a battle.
#include <map>
#include <set>
#include <vector>

#include "tests/game_support/battle_fixture.h"
#include "game/battlefield/move.h"
#include "game/battlefield/unit_manager.h"
#include "game/battlefield/way_point.h"

namespace battle::test {
namespace {

// Builds small way-point graphs by hand. The links between points are raw pointers filled in by
// each test after its points exist, so a graph can be rewired between two calls.
class InvaderTest : public BattleTest {
 protected:
  game::WayPoint& Point(const char* name, engine::Vec3 at, bool first = false) {
    engine::GameObject& o = world().CreateObject(name);
    o.transform().localPosition = at;
    auto& point = o.AddComponent<game::WayPoint>();
    point._isFirst = first;
    // AddComponent has already run the creation step with _isFirst still false, so a start point
    // has to go through it again to count as one.
    if (first) point.OnCreate();  // created before its editor value was set
    return point;
  }
};

TEST_F(InvaderTest, TheFirstDestinationIsTheStartsSuccessorNeverTheStartItself) {
  game::WayPoint& start = Point("Start", {0, 0, 40}, true);
  game::WayPoint& field = Point("Field", {0, 0, 20});
  start._nextWayPoints = {&field};
  game::Unit& unit = SpawnInvader("Footman", {0, 0, 40});
  EXPECT_EQ(unit.currentDestination(), nullptr) << "it waits half a second first";
  // The half second of waiting plus a tenth for walking: at about 2 units a second that is enough
  // to bring z below 40.
  RunSeconds(0.6f);
  EXPECT_EQ(unit.currentDestination(), &field);
  EXPECT_LT(unit.transform().Position().z, 40.0f);
}

TEST_F(InvaderTest, StagesLeadToTheLivingGuardsOfARankInOrderThenOnward) {
  game::Guard& left = PlaceGuard("Guard", {-6, 0, 0});
  game::Guard& right = PlaceGuard("Guard", {6, 0, 0});
  game::WayPoint& approach = Point("Approach", {0, 0, 10});
  game::WayPoint& toLeft = Point("ToLeft", {-6, 0, 1});
  game::WayPoint& toRight = Point("ToRight", {6, 0, 1});
  game::WayPoint& beyond = Point("Beyond", {0, 0, -10});
  toLeft._guard = &left;
  toRight._guard = &right;
  approach._stageWayPoints = {&toLeft, &toRight};
  approach._nextWayPoints = {&beyond};
  // Next chooses afresh on each call: the stage points in list order, skipping those whose Guard
  // has fallen, then the next points, and null when neither list offers one. The calls below walk
  // through these cases by felling one Guard after the other.
  EXPECT_EQ(approach.Next(), &toLeft);
  left.ForceKill();
  EXPECT_EQ(approach.Next(), &toRight);
  // Unlike ForceKill above, this leaves the Guard alive with life 0, as no frame runs before the
  // next call. Next must look at the life as well as at IsAlive, or invaders would be sent to a
  // Guard about to fall.
  right.TakeDamage(right.currentLife, game::Killable::DammageSource::Player);
  EXPECT_EQ(approach.Next(), &beyond) << "a Guard at life 0 is passed by before its death is processed";
  approach._nextWayPoints.clear();
  EXPECT_EQ(approach.Next(), nullptr);
}

TEST_F(InvaderTest, SpeedSpreadsAroundTheTemplatesAndThreeOrMoreRuns) {
  engine::GameObject& settingsObject = world().CreateObject("Settings");
  // A range of 0.2 means up to 20% either way: a Footman's 2.0 becomes 1.6 to 2.4. The speed is
  // drawn anew for each spawn, hence thirty tries, and the 1e-5 allows for float rounding at the
  // ends.
  settingsObject.AddComponent<game::GameSettings>().UnitSpeedRange = 0.2f;
  // Footman walks at 2.0; Raider is authored at 3.2.
  for (int i = 0; i < 30; ++i) {
    game::Unit& unit = SpawnInvader("Footman", {100, 0, 100});
    EXPECT_GE(unit.currentSpeed(), 1.6f - 1e-5f);
    EXPECT_LE(unit.currentSpeed(), 2.4f + 1e-5f);
  }
  game::Unit& walker = SpawnInvader("Footman", {100, 0, 100});
  game::Unit& runner = SpawnInvader("Raider", {100, 0, 100});
  walker.Move();
  runner.Move();
  Run(1);
  EXPECT_FLOAT_EQ(walker.Animator->GetFloat("Speed_f"), 0.5f);
  // The Raider's own speed may be anywhere from 2.56 to 3.84, yet the result has to be a run each
  // time, because the choice goes by the authored 3.2.
  EXPECT_FLOAT_EQ(runner.Animator->GetFloat("Speed_f"), 1.0f);
  EXPECT_EQ(runner.Animator->CurrentStateName(), "Run");
}

TEST_F(InvaderTest, AnInvaderFightsTheGuardItTouchesAndSwitchesToANewOne) {
  game::Guard& first = PlaceGuard("Guard", {0, 0, 0});
  game::Guard& second = PlaceGuard("Guard", {3.5f, 0, 0});
  // 1.5 away from the first Guard and about 3.8 from the second, so just one of them is touched at
  // the start.
  game::Unit& unit = SpawnInvader("Footman", {0, 0, 1.5f});
  Run(2);
  EXPECT_EQ(unit.target(), &first);
  // Standing still may be done by stopping the agent or by switching it off; either will do.
  EXPECT_TRUE(unit.MoveAgent->isStopped || !unit.MoveAgent->enabled);
  // Now about 2.1 from the second Guard and 2.5 from the first. The fight must pass to the
  // newcomer although the first Guard is still alive.
  unit.transform().SetPosition({2.0f, 0, 1.5f});
  Run(2);
  EXPECT_EQ(unit.target(), &second);
  second.ForceKill();
  Run(1);
  EXPECT_EQ(unit.target(), nullptr) << "a fallen Guard is let go";
}

TEST_F(InvaderTest, AnInvadersBlowComesFromItsAnimationAndCarriesThePlayer) {
  game::Guard& guard = PlaceGuard("Guard", {0, 0, 0});
  game::Unit& unit = SpawnInvader("Footman", {0, 0, 1.5f});
  const int full = guard.currentLife;
  // Nobody calls Attack here, so the time has to cover an invader's attack animation up to the
  // moment it strikes, and a blow from the Guard as well.
  RunSeconds(3.2f);
  EXPECT_LT(guard.currentLife, full);
  // The sources are easy to mix up: an invader's blow carries Player, as a spell's does, and a
  // Guard's carries Unit. The die sound depends on this difference.
  EXPECT_EQ(guard.LastDammageSource(), game::Killable::DammageSource::Player);
  EXPECT_LT(unit.currentLife, unit.MaximumLife()) << "and the Guard strikes back";
  EXPECT_EQ(unit.LastDammageSource(), game::Killable::DammageSource::Unit);
}

// The walk or run animation follows the template's base speed, whatever this life's spread.
struct GaitCase {
  float baseSpeed;
  const char* state;
};

// Tests both sides of the limit of 3 with the spread switched on. At 20% a base of 2.99 can move
// at up to 3.59 and a base of 3.0 at as little as 2.4, so a choice made from the actual speed
// would give mixed results.
class GaitTest : public InvaderTest, public ::testing::WithParamInterface<GaitCase> {};

TEST_P(GaitTest, ThreeOrMoreRunsBelowWalks) {
  engine::GameObject& settingsObject = world().CreateObject("Settings");
  settingsObject.AddComponent<game::GameSettings>().UnitSpeedRange = 0.2f;
  // A Footman authored at this speed: a dormant copy is altered before its creation reads the speed.
  engine::GameObject& proto = world().Instantiate(*content().Template("Footman"), {100, 0, 100}, engine::Quat::Identity());
  // The prototype was created with the template's speed, so altering it alone would come too late.
  // Copied while inactive, it gives a copy whose creation waits for SetActive(true) and then reads
  // the new speed. The assertion below makes sure that this worked.
  proto.SetActive(false);
  proto.GetComponent<game::Move>()->Speed = GetParam().baseSpeed;
  engine::GameObject& copy = world().Instantiate(proto);
  copy.SetActive(true);
  auto* unit = copy.GetComponent<game::Unit>();
  ASSERT_FLOAT_EQ(unit->NavMeshAgentInitialSpeed(), GetParam().baseSpeed);
  unit->Move();
  // Several frames, so that the animator has time to change over to the new state.
  Run(12);
  EXPECT_EQ(unit->Animator->CurrentStateName(), GetParam().state) << GetParam().baseSpeed;
}

INSTANTIATE_TEST_SUITE_P(BaseSpeeds, GaitTest, ::testing::Values(GaitCase{2.99f, "Walk"}, GaitCase{3.0f, "Run"}),
                         [](const ::testing::TestParamInfo<GaitCase>& info) { return std::string(info.param.state); });

// What the clean-up does to the Guards depends on the outcome: they stand after a won battle and
// fall after a lost one, while the invaders die in both.
struct CleanUpCase {
  bool success;
  bool guardsFall;
};

class CleanUpTest : public InvaderTest, public ::testing::WithParamInterface<CleanUpCase> {};

TEST_P(CleanUpTest, AfterTheBattleInvadersDieAndGoBackToThePool) {
  // The UnitManager carries out the clean-up when the battle ends, so it has to exist before game
  // over is raised.
  world().CreateObject("Units").AddComponent<game::UnitManager>();
  const bool success = GetParam().success;
  game::GameManager::Hooks().isSuccess = [success] { return success; };
  int waveReports = 0;
  game::Battlefield::Hooks().onUnitDie = [&waveReports](int) { ++waveReports; };
  std::map<game::Killable*, int> deaths;
  const engine::Subscription onDied = game::Battlefield::OnDied().Listen([&](game::Killable& k) { ++deaths[&k]; });
  game::Guard& guard = PlaceGuard("Guard", {-30, 0, 0});
  std::vector<game::Unit*> units;
  for (int i = 0; i < 4; ++i) units.push_back(&SpawnInvader("Spearman", {50.0f + 3 * float(i), 0, 50}));
  // It falls before the end but is recycled with the others, so it counts among the four deaths,
  // the four wave reports and the four recycled units. A second kill would show as 2 in its deaths
  // entry.
  units[0]->ForceKill();  // already dead when the battle ends
  Run(1);
  int recycled = 0;
  const engine::Subscription onRecycled = game::Battlefield::OnRecycled().Listen([&](game::Unit&) { ++recycled; });
  // The pool may already hold parked Spearmen, so the test compares the growth and not the total.
  const size_t parkedBefore = game::PoolManager::ParkedCount("Spearman");
  game::GameManager::RaiseGameOver();
  // Checked before any frame runs: the clean-up finishes the deaths inside RaiseGameOver. The
  // return to the pool comes about three seconds later, and the pointers stay usable because the
  // units are parked, not destroyed.
  for (game::Unit* u : units) {
    EXPECT_FALSE(u->IsAlive);
    EXPECT_EQ(deaths[u], 1) << "an invader already dead at the end is not killed a second time";
  }
  EXPECT_EQ(waveReports, 4) << "each invader reports its death to its wave once";
  EXPECT_EQ(guard.IsAlive, !GetParam().guardsFall);
  RunSeconds(3.1f);
  EXPECT_EQ(recycled, 4);
  EXPECT_EQ(game::PoolManager::ParkedCount("Spearman"), parkedBefore + 4);
  for (game::Unit* u : units) EXPECT_FALSE(u->gameObject().ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(WonOrLost, CleanUpTest, ::testing::Values(CleanUpCase{true, false}, CleanUpCase{false, true}),
                         [](const ::testing::TestParamInfo<CleanUpCase>& info) {
                           return std::string(info.param.success ? "Won" : "Lost");
                         });

TEST_F(InvaderTest, ALostBattlesCleanUpFellsTheKingFirstSoTheRanksCostNoStar) {
  world().CreateObject("Units").AddComponent<game::UnitManager>();
  auto& manager = world().CreateObject("GameManager").AddComponent<game::GameManager>();
  game::GameManager::Hooks().isSuccess = [] { return false; };
  game::Guard& left = PlaceGuard("Guard", {-6, 0, 0});
  game::Guard& right = PlaceGuard("Guard", {6, 0, 0});
  game::Guard& king = PlaceGuard("King", {0, 0, -10});
  game::Unit& unit = SpawnInvader("Spearman", {50, 0, 50});
  manager.GuardsStage1 = {&left.gameObject(), &right.gameObject()};
  Run(1);  // the manager starts watching its ranks
  game::GameManager::RaiseNewGame();
  std::vector<int> stars;
  // Subscribed after the new game has been raised, so star changes from its start do not end up in
  // the list.
  engine::Subscription onStars = game::GameManager::OnStarsChanged().Listen([&](int s) { stars.push_back(s); });
  std::map<game::Killable*, int> deaths;
  engine::Subscription onDied = game::Battlefield::OnDied().Listen([&](game::Killable& k) { ++deaths[&k]; });

  // The clean-up fells the King, whose fall raises game over a second time from inside the first.
  // Each death must still happen once, and the rank of two must fall without costing a star,
  // though losing a rank during the battle would.
  game::GameManager::RaiseGameOver();  // the player ended the battle: the King still stands
  onStars.Reset();
  onDied.Reset();

  // The casts give Guards and the invader one common type, which the braced list needs for its
  // elements.
  for (game::Killable* k : {static_cast<game::Killable*>(&left), static_cast<game::Killable*>(&right),
                            static_cast<game::Killable*>(&king), static_cast<game::Killable*>(&unit)}) {
    EXPECT_FALSE(k->IsAlive) << k->gameObject().Path();
    EXPECT_EQ(deaths[k], 1) << k->gameObject().Path() << ": once, though the King's fall raised game over again";
  }
  EXPECT_TRUE(stars.empty()) << "a rank fell after the battle was over";
  EXPECT_EQ(static_cast<int>(manager.Stars), 3);
}

}  // namespace
}  // namespace battle::test

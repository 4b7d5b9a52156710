// The object pool: names without "(Clone)", the parking position, reuse in stack order, activation
// before the move, and the reset that destroys everything pooled.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "game/core/pool_manager.h"
#include "tests/game_support/game_test_world.h"

namespace {

// Notes where its object stands each time it is activated.
struct Pooled : engine::Component {
  std::vector<engine::Vec3> activatedAt;
  // Records the position at the moment of activation, so the last entry tells whether the pool
  // moved the object before or after waking it.
  void OnActivate() override { activatedAt.push_back(transform().Position()); }
};
// Another kind under the same template name: a content fault the pool must survive.
struct OtherPooled : engine::Component {};

class Pool : public testing::Test {
 protected:
  Pool() {
    // Copies are made through the registry, as a template's components are.
    static const bool registered = [] {
      // Runs once per process, although the fixture is constructed anew for each test, because it
      // initialises a static local.
      engine::TypeRegistry::Global().Component<Pooled>("TestPooled");
      engine::TypeRegistry::Global().Component<OtherPooled>("TestOtherPooled");
      return true;
    }();
    (void)registered;
    // The template stays dormant and is never handed out itself; Spawn returns copies of it.
    engine::GameObject& object = w.Dormant("Bolt");
    original = &object.AddComponent<Pooled>();
  }
  gametest::GameTestWorld w;
  // Not owned: the component belongs to the world inside w.
  Pooled* original = nullptr;
};

TEST_F(Pool, ASpawnedObjectCarriesItsTemplatesNameAndComesBackFromItsParkingPlace) {
  Pooled* first = game::PoolManager::Spawn(*original, engine::Vec3{1, 2, 3});
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, original);
  EXPECT_EQ(first->gameObject().name, "Bolt");
  EXPECT_TRUE(first->gameObject().ActiveSelf());
  EXPECT_EQ(first->transform().Position(), (engine::Vec3{1, 2, 3}));

  game::PoolManager::Despawn(*first);
  EXPECT_FALSE(first->gameObject().ActiveSelf());
  EXPECT_EQ(first->transform().Position(), game::PoolManager::despawnPosition);
  EXPECT_EQ(game::PoolManager::despawnPosition, (engine::Vec3{0, 0, -100}));

  Pooled* again = game::PoolManager::Spawn(*original);
  EXPECT_EQ(again, first);
  EXPECT_EQ(again->transform().Position(), (engine::Vec3{0, 0, 0})) << "no position means the origin";
  // The component is the same one as in the first use, so its list has kept growing and the last
  // entry belongs to this second spawn.
  EXPECT_EQ(again->activatedAt.back(), game::PoolManager::despawnPosition)
      << "activation comes before the move, so it still sees the parking place";
}

// After a and then b are parked, b lies on top. The first spawn takes b, the second takes a, and
// the third finds the pool empty.
TEST_F(Pool, ReturnedObjectsComeBackMostRecentFirst) {
  Pooled* a = game::PoolManager::Spawn(*original);
  Pooled* b = game::PoolManager::Spawn(*original);
  game::PoolManager::Despawn(*a);
  game::PoolManager::Despawn(*b);
  EXPECT_EQ(game::PoolManager::Spawn(*original), b);
  EXPECT_EQ(game::PoolManager::Spawn(*original), a);
  EXPECT_NE(game::PoolManager::Spawn(*original), a) << "an empty pool makes a new copy";
}

TEST_F(Pool, EveryCloneMarkIsRemovedFromTheName) {
  original->gameObject().name = "Spark(Clone)";
  Pooled* copy = game::PoolManager::Spawn(*original);
  EXPECT_EQ(copy->gameObject().name, "Spark");
}

TEST_F(Pool, ClearAndDestroyDestroysWhatWaitsAndForgetsEveryPool) {
  Pooled* a = game::PoolManager::Spawn(*original);
  game::PoolManager::Despawn(*a);
  // A weak reference can still be asked after the object is gone, which the plain pointer a
  // cannot.
  engine::Ref<Pooled> parked(a);
  game::PoolManager::ClearAndDestroy();
  // The destruction is deferred, so the reference reads as gone only after a step.
  w.Step();
  EXPECT_FALSE(parked);
  EXPECT_EQ(game::PoolManager::ParkedCount("Bolt"), 0u);
  // The template is not part of the pool and survives the reset, so new copies can still be made
  // from it.
  EXPECT_NE(game::PoolManager::Spawn(*original), nullptr);
}

TEST_F(Pool, AnObjectDestroyedWhileParkedIsSkipped) {
  Pooled* a = game::PoolManager::Spawn(*original);
  Pooled* b = game::PoolManager::Spawn(*original);
  game::PoolManager::Despawn(*a);
  game::PoolManager::Despawn(*b);
  // Destroys the one on top of the stack, which would have been handed out next. Spawn has to pass
  // over the dead entry and reach a.
  w.world.Destroy(b->gameObject());
  w.Step();
  EXPECT_EQ(game::PoolManager::Spawn(*original), a);
}

TEST_F(Pool, AParkedObjectOfAnotherTypeIsRefusedAndStaysParkedUntouched) {
  // Pools are told apart by name, so this second "Bolt" template shares one with the fixture's
  // template although its component type differs.
  engine::GameObject& otherTemplate = w.Dormant("Bolt");
  OtherPooled* other = game::PoolManager::Spawn(otherTemplate.AddComponent<OtherPooled>(), engine::Vec3{4, 0, 0});
  ASSERT_NE(other, nullptr);
  game::PoolManager::Despawn(*other);

  // The parked object has no Pooled component, so Spawn logs one error and returns null; it does
  // not fall back to making a new copy.
  EXPECT_EQ(game::PoolManager::Spawn(*original, engine::Vec3{1, 1, 1}), nullptr);
  EXPECT_EQ(w.Errors().size(), 1u);
  EXPECT_FALSE(other->gameObject().ActiveSelf()) << "not woken up in the scene";
  EXPECT_EQ(other->transform().Position(), game::PoolManager::despawnPosition);
  EXPECT_EQ(game::PoolManager::ParkedCount("Bolt"), 1u);
  EXPECT_EQ(game::PoolManager::Spawn(*otherTemplate.GetComponent<OtherPooled>()), other) << "still there for its own kind";
}

}  // namespace

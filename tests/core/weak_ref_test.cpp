// Weak references: alive through the frame an object is destroyed in, gone after it, and never
// brought back by a new object that reuses the freed slot.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "tests/core/core_test_support.h"

using namespace engine;
using coretest::Probe;

// Checks Ref and ObjectId against the World's deferred destruction. The tests take references,
// call Destroy and then Step the World once, which is when the target really goes; a reference is
// then judged by its truth value, Get, comparison and Object::Resolve. The last test covers
// references that never had a target.
TEST(WeakRefs, ReadAsGoneOnceDeferredDestructionHasRun) {
  World world;
  Probe& p = coretest::MakeProbe(world, "P", "p");
  Ref<GameObject> object = &p.gameObject();
  Ref<Probe> component = &p;
  world.Destroy(p.gameObject());
  EXPECT_TRUE(object) << "destruction is deferred to the end of the frame";
  EXPECT_EQ(component.Get(), &p);
  world.Step(0.1f);
  EXPECT_FALSE(object);
  EXPECT_FALSE(component);
  EXPECT_EQ(object.Get(), nullptr);
  EXPECT_EQ(component.Get(), nullptr);
}

TEST(WeakRefs, AComponentDestroyedAloneReadsAsGoneWhileItsObjectLives) {
  World world;
  Probe& p = coretest::MakeProbe(world, "P", "p");
  Ref<GameObject> object = &p.gameObject();
  Ref<Probe> component = &p;
  // Passes the component instead of its object, so the object must outlive the Step.
  world.Destroy(p);
  world.Step(0.1f);
  EXPECT_FALSE(component);
  ASSERT_TRUE(object);
  EXPECT_EQ(object->GetComponent<Probe>(), nullptr);
}

TEST(WeakRefs, AReusedSlotDoesNotResurrectAnOldReference) {
  World world;
  GameObject& first = world.CreateObject("First");
  Ref<GameObject> old = &first;
  // Copied now because first no longer exists after the Step below.
  const ObjectId oldId = first.Id();
  world.Destroy(first);
  world.Step(0.1f);

  GameObject& second = world.CreateObject("Second");
  ASSERT_EQ(second.Id().index, oldId.index) << "the freed slot is the next one handed out";
  // The index is the same but the ids differ, so an id holds more than its slot index. That
  // difference keeps the old reference from finding the second object.
  EXPECT_NE(second.Id(), oldId);
  EXPECT_FALSE(old);
  EXPECT_EQ(Object::Resolve(oldId), nullptr);
  EXPECT_FALSE(old == &second);
  Ref<GameObject> fresh = &second;
  EXPECT_EQ(fresh.Get(), &second);
}

TEST(WeakRefs, EmptyReferencesReadAsGone) {
  Ref<GameObject> none;
  Ref<GameObject> null = nullptr;
  EXPECT_FALSE(none);
  EXPECT_FALSE(null);
  EXPECT_EQ(Object::Resolve(ObjectId{}), nullptr);
  EXPECT_TRUE(none == null);
}

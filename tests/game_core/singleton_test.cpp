// The single-instance managers: found on first use, replaced when destroyed and made again.
#include <gtest/gtest.h>

#include "game/core/serialized_singleton.h"
#include "game/core/singleton.h"
#include "tests/game_support/game_test_world.h"

namespace {

// Checks that the two singleton bases follow objects as they are created and destroyed in a test
// world. After a destruction the world is stepped before the next question, so that a pointer kept
// to the old object would show as a wrong address. HasInstance reports only the registration,
// while Instance also looks through the scene, so the two may differ for a moment.
struct Manager : game::Singleton<Manager> {};
struct Catalogue : game::SerializedSingleton<Catalogue> {};

TEST(Singleton, RecreatedManagerIsTheNewInstance) {
  gametest::GameTestWorld w;
  EXPECT_EQ(Manager::Instance(), nullptr);
  EXPECT_FALSE(Manager::HasInstance());
  Manager& first = w.world.CreateObject("A").AddComponent<Manager>();
  EXPECT_TRUE(Manager::HasInstance());
  EXPECT_EQ(Manager::Instance(), &first);
  w.world.Destroy(first.gameObject());
  w.Step();
  EXPECT_FALSE(Manager::HasInstance());
  Manager& second = w.world.CreateObject("B").AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance(), &second);
}

TEST(Singleton, DestroyingADuplicateClearsTheRegistrationAndTheNextCallFindsTheSurvivor) {
  gametest::GameTestWorld w;
  Manager& first = w.world.CreateObject("A").AddComponent<Manager>();
  Manager& duplicate = w.world.CreateObject("B").AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance(), &first) << "creation registers what the scene finds first";
  // The duplicate was never the registered instance, yet its destruction clears the registration
  // of the first.
  w.world.Destroy(duplicate.gameObject());
  w.Step();
  // Must be asked before Instance, whose search finds the first manager again.
  EXPECT_FALSE(Manager::HasInstance());
  EXPECT_EQ(Manager::Instance(), &first);
}

TEST(SerializedSingleton, FoundOnFirstUseAndForgottenWhenDestroyed) {
  gametest::GameTestWorld w;
  Catalogue& first = w.world.CreateObject("A").AddComponent<Catalogue>();
  EXPECT_EQ(Catalogue::Instance(), &first);
  w.world.Destroy(first.gameObject());
  w.Step();
  Catalogue& second = w.world.CreateObject("B").AddComponent<Catalogue>();
  EXPECT_EQ(Catalogue::Instance(), &second);
}

}  // namespace

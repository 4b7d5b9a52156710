/*
 * Checks how a rigidbody's velocity moves its object as the world steps. Each step adds velocity
 * times the scaled frame time in world space, whatever the parent's rotation or scale. Movement
 * comes before contacts are found, so a body that arrives at a trigger is reported in the same
 * step.
 */
#include "engine/physics/rigidbody.h"

#include "tests/physics/physics_scene.h"

namespace physics_test {
namespace {

// The tolerance absorbs the rounding that builds up when many small frames are added.
void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(PhysicsScene, ABodyMovesByVelocityTimesScaledTime) {
  GameObject& ball = Object("Ball", {1, 0, 0});
  ball.AddComponent<Rigidbody>().velocity = {0, 0, -6};
  for (int i = 0; i < 30; ++i) world.Step(1 / 60.f);
  // 30 frames are 0.5 s, and 0.5 * -6 = -3.
  ExpectNear(ball.transform().Position(), {1, 0, -3});
  world.time().timeScale = 0.5f;
  for (int i = 0; i < 60; ++i) world.Step(1 / 60.f);
  // 60 frames at half speed count as 0.5 s, another -3.
  ExpectNear(ball.transform().Position(), {1, 0, -6});
}

TEST_F(PhysicsScene, APausedWorldHoldsBodiesStill) {
  GameObject& ball = Object("Ball", {1, 2, 3});
  ball.AddComponent<Rigidbody>().velocity = {5, 5, 5};
  world.time().timeScale = 0;
  for (int i = 0; i < 60; ++i) world.Step(1 / 60.f);
  // Compared exactly, because a scaled time of zero must add nothing at all.
  EXPECT_EQ(ball.transform().Position(), (Vec3{1, 2, 3}));
}

TEST_F(PhysicsScene, VelocityIsInWorldSpaceUnderATurnedScaledParent) {
  GameObject& parent = Object("Parent", {10, 0, 0});
  parent.transform().localRotation = Quat::FromEulerDegrees({0, 90, 0});
  parent.transform().localScale = {2, 2, 2};
  GameObject& ball = world.CreateObject("Ball", &parent.transform());
  ball.AddComponent<Rigidbody>().velocity = {0, 0, 6};
  for (int i = 0; i < 10; ++i) world.Step(1 / 60.f);
  // 10 frames at 6 m/s give 1 m along world z. Taken in the parent's space, the velocity would
  // move the ball 2 m along x instead.
  ExpectNear(ball.transform().Position(), {10, 0, 1});
}

TEST_F(PhysicsScene, ABodyMovedIntoATriggerTouchesItInTheSameStep) {
  Listen(AddSphere("Volume", {0, 0, 0}, 1, true).gameObject());
  SphereCollider& ball = AddSphere("Ball", {0, 0, 1.6f}, 0.5f);
  Listen(ball.gameObject());
  ball.gameObject().AddComponent<Rigidbody>().velocity = {0, 0, -6};  // 0.1 m a frame
  // One frame brings the ball from 1.6 to 1.5, the sum of the two radii, and touching counts as
  // contact.
  Step();
  EXPECT_EQ(TakeLog(), (Log{"Volume+Ball", "Ball+Volume"}));
}

TEST_F(PhysicsScene, AnInactiveBodyStaysWhereItIs) {
  GameObject& ball = Object("Ball", {0, 0, 0});
  ball.AddComponent<Rigidbody>().velocity = {6, 0, 0};
  ball.SetActive(false);
  Step();
  EXPECT_EQ(ball.transform().Position(), (Vec3{0, 0, 0}));
  ball.SetActive(true);
  Step();
  // One frame's movement only: the step spent inactive is not made up for later.
  ExpectNear(ball.transform().Position(), {0.1f, 0, 0});
}

}  // namespace
}  // namespace physics_test

/*
 * Checks ray casts at two levels. The parameterised cases cast one ray at one bare shape and
 * compare the distance and surface normal where the ray enters. The scene tests cast through the
 * physics system, which picks the nearest collider that passes the reach, layer and trigger
 * filters and settles ties by made order. At both levels a hit means entering from outside, so a
 * ray that starts inside a shape does not hit it.
 */
#include "engine/physics/shape_raycast.h"

#include <cmath>
#include <string>

#include "tests/physics/physics_scene.h"

namespace physics_test {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// One ray against one shape. When hits is false, distance and normal are never compared, so those
// rows leave them zero.
struct RayCase {
  const char* name;
  Ray ray;
  Shape shape;
  float maxDistance;
  bool hits;
  float distance;
  Vec3 normal;
};

class ShapeRaycast : public ::testing::TestWithParam<RayCase> {};

TEST_P(ShapeRaycast, EntersWhereExpected) {
  const RayCase& c = GetParam();
  std::optional<ShapeHit> hit = Raycast(c.ray, c.shape, c.maxDistance);
  // An assert rather than an expect: a wrong hit or miss ends the test before the optional is
  // read.
  ASSERT_EQ(hit.has_value(), c.hits);
  if (!hit) return;
  EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
  ExpectNear(hit->normal, c.normal);
}

constexpr float kFar = 1000;
// The end points are the centres of the caps, so with its radius the post covers y from -0.5 to
// 2.5.
const Capsule kPost{{0, 0, 5}, {0, 2, 5}, 0.5f};

INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeRaycast,
    ::testing::Values(
        RayCase{"SphereFront", {{0, 0, 0}, {0, 0, 1}}, Sphere{{0, 0, 5}, 1}, kFar, true, 4, {0, 0, -1}},
        RayCase{"SphereBeyondReach", {{0, 0, 0}, {0, 0, 1}}, Sphere{{0, 0, 5}, 1}, 3.9f, false, 0, {}},
        RayCase{"SphereBehind", {{0, 0, 0}, {0, 0, -1}}, Sphere{{0, 0, 5}, 1}, kFar, false, 0, {}},
        RayCase{"SphereFromInside", {{0, 0, 5}, {0, 0, 1}}, Sphere{{0, 0, 5}, 1}, kFar, false, 0, {}},
        RayCase{"SphereMissed", {{1.01f, 0, 0}, {0, 0, 1}}, Sphere{{0, 0, 5}, 1}, kFar, false, 0, {}},
        RayCase{"BoxTop", {{0.5f, 10, 0.5f}, {0, -1, 0}}, OrientedBox::AxisAligned({0, 0, 0}, {1, 2, 1}), kFar, true, 8,
                {0, 1, 0}},
        RayCase{"BoxFromInside", {{0, 0, 0}, {0, -1, 0}}, OrientedBox::AxisAligned({0, 0, 0}, {1, 2, 1}), kFar, false, 0,
                {}},
        RayCase{"BoxAlongAFaceOutside", {{1.01f, 10, 0}, {0, -1, 0}}, OrientedBox::AxisAligned({0, 0, 0}, {1, 1, 1}),
                kFar, false, 0, {}},
        // Turned 90 degrees about y, the box's long z side lies along x.
        RayCase{"TurnedBoxSide",
                {{-10, 0, 0}, {1, 0, 0}},
                OrientedBox{{0, 0, 0}, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}, {0.5f, 1, 3}},
                kFar,
                true,
                7,
                {-1, 0, 0}},
        RayCase{"CapsuleSide", {{0, 1, 0}, {0, 0, 1}}, kPost, kFar, true, 4.5f, {0, 0, -1}},
        RayCase{"CapsuleTopCap", {{0, 5, 5}, {0, -1, 0}}, kPost, kFar, true, 2.5f, {0, 1, 0}},
        RayCase{"CapsuleBottomCapFromBelowAndAside", {{0.3f, -5, 5}, {0, 1, 0}}, kPost, kFar, true,
                5 - std::sqrt(0.25f - 0.09f), Vec3{0.3f, -std::sqrt(0.16f), 0} / 0.5f},
        RayCase{"CapsuleFromInside", {{0, 1, 5}, {0, 0, 1}}, kPost, kFar, false, 0, {}},
        RayCase{"CapsuleMissed", {{0.51f, -5, 5}, {0, 1, 0}}, kPost, kFar, false, 0, {}}),
    [](const ::testing::TestParamInfo<RayCase>& info) { return std::string(info.param.name); });

TEST_F(PhysicsScene, ARayReportsTheNearestColliderItEnters) {
  // The top is at y = 0, so the level ray at y = 1 passes above it without touching.
  AddBox("Ground", {0, -0.5f, 0}, {100, 1, 100});
  // Made before Near, so returning the first collider made instead of the nearest would fail.
  AddSphere("Far", {0, 1, 20}, 1, false, 8);
  AddSphere("Near", {0, 1, 10}, 1, true, 8);
  AddSphere("Aside", {5, 1, 5}, 1, false, 8);
  Ray ray{{0, 1, 0}, {0, 0, 1}};
  // No Step has run, so the cast must take in colliders added since the last one.
  std::optional<RaycastHit> hit = physics.Raycast(ray, 100, LayerMask::All());
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().name, "Near");
  EXPECT_NEAR(hit->distance, 9, 1e-4f);
  ExpectNear(hit->point, {0, 1, 9});
  ExpectNear(hit->normal, {0, 0, -1});

  hit = physics.Raycast(ray, 100, LayerMask::All(), TriggerQuery::Ignore);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().name, "Far");
  // Far is entered at 20 - 1 = 19, so a reach of 18.9 falls just short.
  EXPECT_FALSE(physics.Raycast(ray, 18.9f, LayerMask::All(), TriggerQuery::Ignore));
  // Only Ground is on layer 0, and this ray does not meet it.
  EXPECT_FALSE(physics.Raycast(ray, 100, LayerMask::Of({0})));

  // Straight down, from above everything: the ground's top.
  hit = physics.Raycast({{30, 50, 30}, {0, -1, 0}});
  // Called with the ray alone, so the default reach must be at least 50 and the default layers
  // must include 0.
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().name, "Ground");
  EXPECT_NEAR(hit->distance, 50, 1e-4f);
}

TEST_F(PhysicsScene, OfTwoAtTheSameDistanceTheOneMadeFirstIsHit) {
  AddBox("First", {0, 0, 5}, {2, 2, 2});
  AddBox("Second", {0, 0, 5}, {2, 2, 2});
  // Both boxes are entered at z = 4, so distance cannot decide between them.
  std::optional<RaycastHit> hit = physics.Raycast({{0, 0, 0}, {0, 0, 1}});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().name, "First");
}

TEST_F(PhysicsScene, AnEmptyWorldHitsNothing) { EXPECT_FALSE(physics.Raycast({{0, 0, 0}, {0, 0, 1}})); }

}  // namespace
}  // namespace physics_test

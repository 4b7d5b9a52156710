/*
 * Checks which colliders the physics system's overlap queries return, in what order and how fresh
 * their positions are. The Row fixture lays out four spheres and steps the world once, so its
 * tests query a synchronised scene; the remaining tests start from an empty scene and step or
 * synchronise it themselves. Results go either into a vector, which each query replaces, or into a
 * fixed span, which caps them. Queries answer from the last synchronised transforms, so a moved
 * object needs a Step or SyncTransforms before it is found at its new place.
 */
#include <array>

#include "tests/physics/physics_scene.h"

namespace physics_test {
namespace {

// Four colliders in a row, made A, B, C, D but placed right to left, so that any order taken from
// positions would differ from the made order.
class Row : public PhysicsScene {
 protected:
  // Members initialise in declaration order, so reordering these four lines would change the made
  // order the tests expect. Radius 0.5 at a spacing of 1 makes neighbours just touch, at x = 0.5,
  // 1.5 and 2.5.
  SphereCollider& a = AddSphere("A", {3, 0, 0}, 0.5f, false, 8);
  // The only trigger of the four; it shares layer 8 with A, so layer and trigger filtering can be
  // told apart.
  SphereCollider& b = AddSphere("B", {2, 0, 0}, 0.5f, true, 8);
  SphereCollider& c = AddSphere("C", {1, 0, 0}, 0.5f, false, 9);
  SphereCollider& d = AddSphere("D", {0, 0, 0}, 0.5f, false, 10);
  std::vector<Collider*> found;
  void SetUp() override { Step(); }
};

TEST_F(Row, ResultsComeInTheOrderCollidersWereMade) {
  EXPECT_EQ(physics.OverlapSphere({1.5f, 0, 0}, 5, LayerMask::All(), found), 4u);
  EXPECT_EQ(Names(found), (Log{"A", "B", "C", "D"}));
  // Switching one off and on again keeps its place.
  a.SetEnabled(false);
  a.SetEnabled(true);
  Step();
  // The second argument holds half extents: this box covers x from -1.5 to 4.5, and so all four
  // spheres.
  physics.OverlapBox({1.5f, 0, 0}, {3, 1, 1}, LayerMask::All(), found);
  EXPECT_EQ(Names(found), (Log{"A", "B", "C", "D"}));
}

TEST_F(Row, ACappedQueryKeepsTheFirstInThatOrder) {
  std::array<Collider*, 2> two{};
  // All four match, but the count returned is what was written, not what was found.
  EXPECT_EQ(physics.OverlapSphere({1.5f, 0, 0}, 5, LayerMask::All(), std::span<Collider*>(two)), 2u);
  EXPECT_EQ(two[0], &a);
  EXPECT_EQ(two[1], &b);
  // Starts as all nulls, so a write past the count would show up in ten[2].
  std::array<Collider*, 10> ten{};
  // Covers x from -0.1 to 1.1. C and D meet at 0.5, inside it, while B starts at 1.5, out of
  // reach.
  EXPECT_EQ(physics.OverlapBox({0.5f, 0, 0}, {0.6f, 1, 1}, LayerMask::All(), std::span<Collider*>(ten)), 2u);
  EXPECT_EQ(ten[0], &c);
  EXPECT_EQ(ten[1], &d);
  EXPECT_EQ(ten[2], nullptr) << "nothing written past the count";
  // An empty span has no room, so the count is 0 although four colliders match.
  EXPECT_EQ(physics.OverlapSphere({1.5f, 0, 0}, 5, LayerMask::All(), std::span<Collider*>()), 0u);
}

struct MaskCase {
  const char* name;
  LayerMask layers;
  TriggerQuery triggers;
  Log expected;
};

class RowMasks : public Row, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(RowMasks, OnlyTheLayersAskedForAnswer) {
  physics.OverlapSphere({1.5f, 0, 0}, 5, GetParam().layers, found, GetParam().triggers);
  EXPECT_EQ(Names(found), GetParam().expected);
}

// Layer 8 holds A and B, 9 holds C and 10 holds D. Asking for layer 8 gives A and B, and ignoring
// triggers then drops B. The name becomes part of the test's name, so it must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Layers, RowMasks,
    ::testing::Values(MaskCase{"OneLayer", LayerMask::Of({8}), TriggerQuery::Include, {"A", "B"}},
                      MaskCase{"OneLayerNoTriggers", LayerMask::Of({8}), TriggerQuery::Ignore, {"A"}},
                      MaskCase{"TwoLayers", LayerMask::Of({9, 10}), TriggerQuery::Include, {"C", "D"}},
                      MaskCase{"EmptyLayers", LayerMask::Of({0, 1, 31}), TriggerQuery::Include, {}},
                      MaskCase{"NoLayer", LayerMask::None(), TriggerQuery::Include, {}},
                      MaskCase{"AllNoTriggers", LayerMask::All(), TriggerQuery::Ignore, {"A", "C", "D"}}),
    [](const ::testing::TestParamInfo<MaskCase>& info) { return std::string(info.param.name); });

TEST_F(Row, EdgesThatTouchCountAndAHairAwayDoesNot) {
  // D's sphere reaches x = 0.5; C's starts at 0.5.
  physics.OverlapSphere({-1, 0, 0}, 0.5f, LayerMask::All(), found);
  EXPECT_EQ(Names(found), (Log{"D"}));
  // Reaches x = -0.501, which leaves a gap of 0.001 to D's left edge at -0.5.
  physics.OverlapSphere({-1, 0, 0}, 0.499f, LayerMask::All(), found);
  // The vector still held D from the query before, so this also checks that a query clears old
  // results.
  EXPECT_EQ(Names(found), Log{});
  // Covers z from 0.5 to 1.5 and so touches D's sphere at z = 0.5. C's centre is about 0.94 from
  // the box, beyond its radius.
  physics.OverlapBox({0, 0, 1}, {0.2f, 0.2f, 0.5f}, LayerMask::All(), found);
  EXPECT_EQ(Names(found), (Log{"D"}));
}

TEST_F(Row, LeftOutAreDisabledInactiveAndDoomedColliders) {
  // No Step comes between these changes and the query, so each must take effect without one.
  a.SetEnabled(false);
  b.gameObject().SetActive(false);
  world.Destroy(c.gameObject());  // destroyed at the end of the frame, but out of queries at once
  physics.OverlapSphere({1.5f, 0, 0}, 5, LayerMask::All(), found);
  EXPECT_EQ(Names(found), (Log{"D"}));
}

TEST_F(PhysicsScene, AColliderAddedSinceTheStepIsFoundWithItsSize) {
  Step();
  AddSphere("Late", {5, 0, 0}, 2.0f);  // the radius is set after the collider joined
  std::vector<Collider*> found;
  // Reaches x = 3.1. Late starts at 5 - 2 = 3, so it is found only if the query uses the radius
  // set after joining.
  physics.OverlapSphere({2.5f, 0, 0}, 0.6f, LayerMask::All(), found);
  EXPECT_EQ(Names(found), (Log{"Late"}));
}

TEST_F(PhysicsScene, AMovedTransformIsSeenAfterTheNextStepOrASync) {
  SphereCollider& s = AddSphere("S", {0, 0, 0}, 0.5f);
  Step();
  s.transform().localPosition = {10, 0, 0};
  std::vector<Collider*> found;
  // The query looks at the new place, but the collider is still held at x = 0 from the last Step.
  physics.OverlapSphere({10, 0, 0}, 1, LayerMask::All(), found);
  EXPECT_EQ(Names(found), Log{}) << "queries answer from the last synchronisation";
  physics.SyncTransforms();
  physics.OverlapSphere({10, 0, 0}, 1, LayerMask::All(), found);
  EXPECT_EQ(Names(found), (Log{"S"}));
  s.transform().localPosition = {20, 0, 0};
  Step();
  physics.OverlapSphere({20, 0, 0}, 1, LayerMask::All(), found);
  EXPECT_EQ(Names(found), (Log{"S"}));
}

TEST_F(PhysicsScene, ShapesFollowTheirTransformsRotationAndScale) {
  // A long thin box turned 90 degrees about y lies along x; a capsule scaled up in y is taller.
  BoxCollider& wall = AddBox("Wall", {0, 0, 0}, {0.2f, 1, 6});
  wall.transform().localRotation = Quat::FromEulerDegrees({0, 90, 0});
  auto& pole = Object("Pole", {0, 0, 20}).AddComponent<CapsuleCollider>();
  pole.radius = 0.25f;
  pole.height = 2;
  pole.transform().localScale = {1, 3, 1};  // 6 m tall
  SphereCollider& offset = AddSphere("Offset", {0, 0, 40}, 0.5f);
  offset.center = {0, 0, 1};
  offset.transform().localScale = {2, 2, 2};  // centre 2 m along z, radius 1 m
  Step();
  std::vector<Collider*> found;
  // The wall's length of 6 now covers x from -3 to 3, and this sphere covers 2.7 to 2.9. The next
  // query tries the same distance along z, where an unturned wall would be hit.
  physics.OverlapSphere({2.8f, 0, 0}, 0.1f, LayerMask::All(), found);
  EXPECT_EQ(Names(found), (Log{"Wall"}));
  physics.OverlapSphere({0, 0, 2.8f}, 0.1f, LayerMask::All(), found);
  EXPECT_EQ(Names(found), Log{});
  // Scaled, the pole's top is at y = 3 and the box covers 2.8 to 3; unscaled, the top would be at
  // 1.
  physics.OverlapBox({0, 2.9f, 20}, {0.1f, 0.1f, 0.1f}, LayerMask::All(), found);
  EXPECT_EQ(Names(found), (Log{"Pole"}));
  // The sphere starts at z = 42.8. Offset reaches 42 + 1 = 43; without scaling its radius it would
  // reach only 42.5, and without scaling its centre only 42.
  physics.OverlapSphere({0, 0, 42.9f}, 0.1f, LayerMask::All(), found);
  EXPECT_EQ(Names(found), (Log{"Offset"}));
}

}  // namespace
}  // namespace physics_test

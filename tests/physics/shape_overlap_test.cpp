/*
 * Checks the yes-or-no overlap test between spheres, oriented boxes and capsules, and the
 * squared-distance functions for segments. Most overlap cases come in pairs whose gap lies just on
 * either side of contact, so a small error in the geometry flips one of them. Each pair is tested
 * in both argument orders. Shapes that exactly touch count as overlapping.
 */
#include "engine/physics/shape_overlap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/closest_points.h"

namespace {

using namespace engine;

// Builds the box's axes by rotating the three unit axes, so they stay perpendicular and of unit
// length. The sizes are half extents, measured along the turned axes.
OrientedBox Turned(Vec3 center, Vec3 half, Vec3 eulerDegrees) {
  Quat r = Quat::FromEulerDegrees(eulerDegrees);
  return {center, {r * Vec3::Right(), r * Vec3::Up(), r * Vec3::Forward()}, half};
}

// The segment length runs between the cap centres, so the whole capsule is segment + 2 * radius
// tall. With 2 and 0.5 it covers 3, from 0.5 below the base to 2.5 above it.
Capsule Upright(Vec3 base, float segment, float radius) { return {base, base + Vec3{0, segment, 0}, radius}; }

struct OverlapCase {
  const char* name;
  Shape a, b;
  bool overlaps;
};

class ShapeOverlap : public ::testing::TestWithParam<OverlapCase> {};

// The answer must not depend on argument order, which matters most for mixed pairs such as a
// capsule and a box.
TEST_P(ShapeOverlap, AgreesInBothOrders) {
  EXPECT_EQ(Overlaps(GetParam().a, GetParam().b), GetParam().overlaps);
  EXPECT_EQ(Overlaps(GetParam().b, GetParam().a), GetParam().overlaps);
}

// Half the diagonal of a square with half extent 1: how far such a box reaches along an axis once
// turned 45 degrees.
const float kRoot2 = std::sqrt(2.0f);

// In the near-miss pairs the limit is the sum of both reaches. The sphere at (2, 2, 2) is sqrt(3)
// = 1.7321 from the corner (1, 1, 1), so 1.73 misses and 1.733 reaches. The crossed edges each
// reach sqrt(2) towards the other, so centres 2 * sqrt(2) apart just meet and 0.02 either way
// decides. The crossing capsules have radii adding up to 0.6, against gaps of 0.59 and 0.61. The
// capsule over the box edge is 0.7071 away, between the radii 0.70 and 0.71.
INSTANTIATE_TEST_SUITE_P(
    Pairs, ShapeOverlap,
    ::testing::Values(
        OverlapCase{"SpheresTouching", Sphere{{0, 0, 0}, 1}, Sphere{{2, 0, 0}, 1}, true},
        OverlapCase{"SpheresApart", Sphere{{0, 0, 0}, 1}, Sphere{{2.01f, 0, 0}, 1}, false},
        // The corner of a unit box lies sqrt(3) from its centre.
        OverlapCase{"SphereShortOfBoxCorner", Sphere{{2, 2, 2}, 1.73f}, OrientedBox::AxisAligned({0, 0, 0}, {1, 1, 1}),
                    false},
        OverlapCase{"SphereReachingBoxCorner", Sphere{{2, 2, 2}, 1.733f},
                    OrientedBox::AxisAligned({0, 0, 0}, {1, 1, 1}), true},
        OverlapCase{"SphereInsideBox", Sphere{{0.2f, 0, 0}, 0.1f}, OrientedBox::AxisAligned({0, 0, 0}, {1, 1, 1}), true},
        // A box turned 45 degrees about y reaches sqrt(2) along x.
        OverlapCase{"SphereByTurnedBoxEdge", Sphere{{kRoot2 + 0.5f, 0, 0}, 0.49f},
                    Turned({0, 0, 0}, {1, 1, 1}, {0, 45, 0}), false},
        OverlapCase{"SphereOnTurnedBoxEdge", Sphere{{kRoot2 + 0.5f, 0, 0}, 0.51f},
                    Turned({0, 0, 0}, {1, 1, 1}, {0, 45, 0}), true},
        OverlapCase{"BoxesFaceToFace", OrientedBox::AxisAligned({0, 0, 0}, {1, 1, 1}),
                    OrientedBox::AxisAligned({2, 0.5f, 0}, {1, 1, 1}), true},
        OverlapCase{"TurnedBoxEdgeShortOfAFace", Turned({kRoot2 + 1.01f, 0, 0}, {1, 1, 1}, {0, 45, 0}),
                    OrientedBox::AxisAligned({0, 0, 0}, {1, 1, 1}), false},
        OverlapCase{"TurnedBoxEdgeIntoAFace", Turned({kRoot2 + 0.99f, 0, 0}, {1, 1, 1}, {0, 45, 0}),
                    OrientedBox::AxisAligned({0, 0, 0}, {1, 1, 1}), true},
        // An edge along x under an edge along z: no face of either box separates them, only the axis
        // across both edges.
        OverlapCase{"CrossedEdgesApart", Turned({0, 0, 0}, {1, 1, 1}, {45, 0, 0}),
                    Turned({0, 2 * kRoot2 + 0.02f, 0}, {1, 1, 1}, {0, 0, 45}), false},
        OverlapCase{"CrossedEdgesMeeting", Turned({0, 0, 0}, {1, 1, 1}, {45, 0, 0}),
                    Turned({0, 2 * kRoot2 - 0.02f, 0}, {1, 1, 1}, {0, 0, 45}), true},
        OverlapCase{"CapsuleCapOnSphere", Upright({0, 0, 0}, 2, 0.5f), Sphere{{0, 3, 0}, 0.5f}, true},
        OverlapCase{"CapsuleCapShortOfSphere", Upright({0, 0, 0}, 2, 0.5f), Sphere{{0, 3.02f, 0}, 0.5f}, false},
        OverlapCase{"CapsuleSideOnSphere", Upright({0, 0, 0}, 2, 0.5f), Sphere{{0.99f, 1, 0}, 0.5f}, true},
        OverlapCase{"CapsulesCrossing", Capsule{{-2, 0, 0}, {2, 0, 0}, 0.3f}, Capsule{{0, 0.59f, -2}, {0, 0.59f, 2}, 0.3f},
                    true},
        OverlapCase{"CapsulesCrossingApart", Capsule{{-2, 0, 0}, {2, 0, 0}, 0.3f},
                    Capsule{{0, 0.61f, -2}, {0, 0.61f, 2}, 0.3f}, false},
        OverlapCase{"CapsulesSideBySide", Upright({0, 0, 0}, 2, 0.5f), Upright({0.99f, 1.5f, 0}, 2, 0.5f), true},
        OverlapCase{"CapsulesEndToEndApart", Capsule{{0, 0, 0}, {1, 0, 0}, 0.5f}, Capsule{{2.01f, 0, 0}, {4, 0, 0}, 0.5f},
                    false},
        OverlapCase{"CapsuleThroughBox", Capsule{{-5, 0.5f, 0.5f}, {5, 0.5f, 0.5f}, 0.1f},
                    OrientedBox::AxisAligned({0, 0, 0}, {1, 1, 1}), true},
        OverlapCase{"CapsuleInsideBox", Capsule{{-0.5f, 0, 0}, {0.5f, 0, 0}, 0.1f},
                    OrientedBox::AxisAligned({0, 0, 0}, {1, 1, 1}), true},
        // A capsule passing diagonally over a box's edge (1, 1, z), nearest to it, 1/sqrt(2) away,
        // half-way along itself.
        OverlapCase{"CapsuleOverBoxEdge", Capsule{{-1, 4, 0}, {4, -1, 0}, 0.70f},
                    OrientedBox::AxisAligned({0, 0, 0}, {1, 1, 1}), false},
        OverlapCase{"CapsuleGrazingBoxEdge", Capsule{{-1, 4, 0}, {4, -1, 0}, 0.71f},
                    OrientedBox::AxisAligned({0, 0, 0}, {1, 1, 1}), true},
        OverlapCase{"CapsuleEndNearTurnedBox", Capsule{{kRoot2 + 0.3f, 0, 0}, {5, 0, 0}, 0.29f},
                    Turned({0, 0, 0}, {1, 1, 1}, {0, 45, 0}), false}),
    [](const ::testing::TestParamInfo<OverlapCase>& info) { return std::string(info.param.name); });

TEST(SegmentBoxDistance, IsExactAlongAPieceThatCrossesSeveralSlabs) {
  // The segment passes the edge (1, 1, z) diagonally; its closest point, (1.5, 1.5, 0), is sqrt(0.5)
  // from it, in the middle of the stretch where the segment lies beyond two faces at once.
  OrientedBox box = OrientedBox::AxisAligned({0, 0, 0}, {1, 1, 1});
  // The result is squared: 0.5 * 0.5 + 0.5 * 0.5 = 0.5. Measuring only from the segment's ends
  // would give 4, from (0, 3, 0) to the box's top at y = 1.
  EXPECT_NEAR(SegmentBoxDistanceSquared({0, 3, 0}, {3, 0, 0}, box), 0.5f, 1e-5f);
  // The nearest points are the segment's start and the corner (1, 1, 1), 2 apart on each axis: 3 *
  // 4 = 12.
  EXPECT_NEAR(SegmentBoxDistanceSquared({3, 3, 3}, {4, 4, 4}, box), 12.0f, 1e-4f);
  // The segment passes through the box, with y = 0.25 at x = 0, so the distance must be exactly
  // zero and not merely small.
  EXPECT_EQ(SegmentBoxDistanceSquared({-3, 0, 0}, {3, 0.5f, 0}, box), 0.0f);
}

// Parallel segments have no single closest pair, and a segment of zero length has no direction, so
// a general formula that divides by either would fail here.
TEST(SegmentSegmentDistance, HandlesParallelAndPointLikeSegments) {
  // The segments share x from 0.5 to 1, so only the gap of 2 in y counts: 2 * 2 = 4.
  EXPECT_NEAR(SegmentSegmentDistanceSquared({0, 0, 0}, {1, 0, 0}, {0.5f, 2, 0}, {3, 2, 0}), 4.0f, 1e-6f);
  // Parallel but not side by side: the nearest ends, (1, 0, 0) and (2, 1, 0), are 1 apart in x and
  // in y, giving 2.
  EXPECT_NEAR(SegmentSegmentDistanceSquared({0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 1, 0}), 2.0f, 1e-6f);
  // The first segment is a single point, and its nearest partner is the middle of the other one,
  // (1, 0, 0).
  EXPECT_NEAR(SegmentSegmentDistanceSquared({0, 0, 0}, {0, 0, 0}, {1, -1, 0}, {1, 1, 0}), 1.0f, 1e-6f);
}

}  // namespace

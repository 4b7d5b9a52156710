/*
 * Checks the maths types through what they do: rotations by the angle between them or by the
 * vectors they turn, a matrix by undoing it on a point, and colours by their parsed channels.
 * Quaternions are not compared component by component, because q and -q are the same rotation.
 */
#include "engine/math/math.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Quat, EulerRoundTripsThroughAuthoredOrder) {
  for (Vec3 e : {Vec3{10, 20, 30}, Vec3{-45, 170, 5}, Vec3{0, -90, 0}, Vec3{80, 0, -60}}) {
    Quat q = Quat::FromEulerDegrees(e);
    // Compares rotations, not angles, since different Euler triples can describe the same one.
    Quat back = Quat::FromEulerDegrees(q.ToEulerDegrees());
    EXPECT_LT(Angle(q, back), 1e-3f) << e.x << "," << e.y << "," << e.z;
  }
}

TEST(Quat, LookRotationPointsForwardAtTarget) {
  for (Vec3 dir : {Vec3{1, 0, 0}, Vec3{0, 0, -1}, Vec3{0.3f, 0.2f, 0.9f}, Vec3{-1, 0, -1}}) {
    Quat q = Quat::LookRotation(dir);
    ExpectNear(q * Vec3::Forward(), dir.Normalized());
    // Forward alone would leave the roll open; this keeps the result upright.
    EXPECT_GT(Dot(q * Vec3::Up(), Vec3::Up()), 0.0f);
  }
}

TEST(Quat, SlerpTakesTheShortArcAndClampsT) {
  Quat a = Quat::Identity();
  Quat b = Quat::AngleAxis(kPi / 2, Vec3::Up());
  Quat half = Slerp(a, b, 0.5f);
  EXPECT_NEAR(Angle(a, half), kPi / 4, 1e-4f);
  Quat negB{-b.x, -b.y, -b.z, -b.w};  // same rotation, other hemisphere
  EXPECT_NEAR(Angle(a, Slerp(a, negB, 0.5f)), kPi / 4, 1e-4f);
  // Without the clamp, t = 2 would turn on to a half turn, a quarter past b.
  EXPECT_LT(Angle(Slerp(a, b, 2.0f), b), 1e-4f);
}

TEST(Mat4, InverseUndoesTransform) {
  Mat4 m = Mat4::TRS({1, 2, 3}, Quat::FromEulerDegrees({10, 40, -20}), {2, 2, 2});
  Vec3 p{0.5f, -1, 4};
  ExpectNear(m.Inverse().TransformPoint(m.TransformPoint(p)), p);
}

TEST(Color, ParsesHexAndRefusesMalformed) {
  Color c;
  ASSERT_TRUE(Color::FromHex("#FF8000", c));
  EXPECT_FLOAT_EQ(c.r, 1.0f);
  EXPECT_NEAR(c.g, 128 / 255.0f, 1e-6f);
  EXPECT_FLOAT_EQ(c.a, 1.0f);
  // No hash, too few digits, digits that are not hex, and nothing at all.
  for (const char* bad : {"FF8000", "#FF80", "#GG0000", ""}) EXPECT_FALSE(Color::FromHex(bad, c)) << bad;
}

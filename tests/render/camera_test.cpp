/*
 * Checks the mapping between world positions and screen points in both directions, and that the
 * matrices used for drawing agree with it. Screen points are in pixels with y growing upwards, and
 * the z of a projected point is its depth in front of the camera. Comparisons allow small
 * tolerances for float rounding.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr Vec2 kScreen{1080, 1920};

void ExpectNear(Vec3 a, Vec3 b, float eps) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// Shifted off the origin and turned about two axes, so a swapped sign or axis that a straight
// camera would hide shows up.
PerspectiveCamera BattleCamera() {
  PerspectiveCamera camera;
  camera.verticalFovDegrees = 50;
  camera.position = {2, 25, -20};
  camera.rotation = Quat::FromEulerDegrees({50, 10, 0});
  return camera;
}

TEST(Camera, UnrotatedCameraLooksDownPlusZWithScreenRightTowardsMinusX) {
  PerspectiveCamera camera;
  Ray centre = ScreenPointToRay(camera, kScreen * 0.5f, kScreen);
  // The middle pixel, (540, 960), looks straight ahead, and its ray starts on the near plane
  // rather than at the camera's position.
  ExpectNear(centre.direction, {0, 0, 1}, 1e-5f);
  ExpectNear(centre.origin, {0, 0, camera.nearPlane}, 1e-5f);
  // A point to the world's -x and above shows right of centre and high up.
  Vec3 p = WorldToScreenPoint(camera, {-1, 1, 5}, kScreen);
  EXPECT_GT(p.x, kScreen.x * 0.5f);
  EXPECT_GT(p.y, kScreen.y * 0.5f);
  EXPECT_NEAR(p.z, 5.0f, 1e-5f);
}

TEST(Camera, ScreenPointsAndRaysRoundTrip) {
  PerspectiveCamera camera = BattleCamera();
  for (Vec2 point : {Vec2{540, 960}, Vec2{0, 0}, Vec2{1080, 1920}, Vec2{100, 1700}, Vec2{1000, 30}}) {
    Ray ray = ScreenPointToRay(camera, point, kScreen);
    EXPECT_NEAR(ray.direction.Length(), 1.0f, 1e-5f);
    // Any point along the ray must project back to the same pixel, whatever its distance.
    for (float distance : {1.0f, 30.0f, 200.0f}) {
      Vec3 screen = WorldToScreenPoint(camera, ray.At(distance), kScreen);
      EXPECT_NEAR(screen.x, point.x, 0.05f) << distance;
      EXPECT_NEAR(screen.y, point.y, 0.05f) << distance;
    }
  }
}

TEST(Camera, ScreenEdgesSpanTheVerticalFieldOfView) {
  PerspectiveCamera camera = BattleCamera();
  // Both rays use the centre column, x = 540, so the angle between them is purely vertical and
  // equals the 50 degree field of view.
  Ray bottom = ScreenPointToRay(camera, {540, 0}, kScreen);
  Ray top = ScreenPointToRay(camera, {540, 1920}, kScreen);
  EXPECT_NEAR(std::acos(Dot(bottom.direction, top.direction)) * kRadToDeg, camera.verticalFovDegrees, 1e-3f);
}

TEST(Camera, PointsBehindTheCameraHaveNegativeDepth) {
  PerspectiveCamera camera = BattleCamera();
  EXPECT_LT(WorldToScreenPoint(camera, camera.position - camera.Forward() * 3.0f, kScreen).z, 0.0f);
}

TEST(Camera, FrameCameraMatricesAgreeWithTheHeadlessMapping) {
  PerspectiveCamera camera = BattleCamera();
  FrameCamera frame = MakeFrameCamera(camera, kScreen, {0, 0, 540, 960});
  Vec3 world{3, 0, 12};
  Vec3 ndc = (frame.projection * frame.view).TransformPoint(world);
  Vec3 screen = WorldToScreenPoint(camera, world, kScreen);
  // Normalised coordinates run from -1 to 1, so 0 maps to 0.5 and thus to pixel 540 of 1080. The
  // viewport is half the screen size but has the same proportions.
  EXPECT_NEAR((ndc.x * 0.5f + 0.5f) * kScreen.x, screen.x, 1e-2f);
  EXPECT_NEAR((ndc.y * 0.5f + 0.5f) * kScreen.y, screen.y, 1e-2f);
  EXPECT_EQ(frame.viewport, (PixelRect{0, 0, 540, 960}));
}

}  // namespace

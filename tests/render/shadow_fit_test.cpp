/*
 * Fits a directional shadow box to a camera's view and checks it by projecting world points
 * through the result. Points come from screen rays at known distances, so a test can say what the
 * camera sees and what lies beyond the shadow distance. The tests cover reach, casters outside the
 * view, stability while the camera moves, and a vertical light.
 */
#include "engine/render/shadow_fit.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/camera.h"

using namespace engine;

namespace {

constexpr Vec2 kScreen{1080, 1920};
constexpr int kResolution = 1024;

struct Fixture {
  PerspectiveCamera camera;
  Vec3 light = Vec3{0.5f, -0.8f, -0.3f}.Normalized();
  float distance = 40.0f;

  Fixture() {
    camera.position = {0, 20, -15};
    camera.rotation = Quat::FromEulerDegrees({45, 0, 0});
  }
  // Reads the current fields on each call, so a test can change the camera or the light and fit
  // again.
  ShadowProjection Fit() const {
    return FitDirectionalShadow(CameraViewMatrix(camera), CameraProjectionMatrix(camera, kScreen.x / kScreen.y),
                                light, distance, kResolution);
  }
};

bool InsideClip(Vec3 p) {
  // Clip space runs from -1 to 1 on all three axes, depth included.
  return std::fabs(p.x) <= 1.0f && std::fabs(p.y) <= 1.0f && std::fabs(p.z) <= 1.0f;
}

TEST(ShadowFit, CoversTheViewUpToTheShadowDistanceAndNoFurther) {
  Fixture f;
  ShadowProjection shadow = f.Fit();
  for (Vec2 corner : {Vec2{0, 0}, Vec2{1080, 0}, Vec2{0, 1920}, Vec2{1080, 1920}, Vec2{540, 960}}) {
    Ray ray = ScreenPointToRay(f.camera, corner, kScreen);
    // Stops 0.1 short of the limit, so rounding at the far edge cannot decide the result.
    for (float d : {0.0f, 10.0f, f.distance - 0.1f})
      EXPECT_TRUE(InsideClip(shadow.viewProjection.TransformPoint(ray.At(d)))) << corner.x << "," << corner.y << " @" << d;
  }
  Ray centre = ScreenPointToRay(f.camera, {540, 960}, kScreen);
  EXPECT_FALSE(InsideClip(shadow.viewProjection.TransformPoint(centre.At(f.distance * 3.0f))));
}

TEST(ShadowFit, CastersBetweenTheLightAndTheViewStillLand) {
  Fixture f;
  ShadowProjection shadow = f.Fit();
  Vec3 seen = ScreenPointToRay(f.camera, {540, 960}, kScreen).At(20.0f);
  // Something tall standing up-light of the view, out of the camera's sight.
  Vec3 caster = seen - f.light * 15.0f;
  EXPECT_TRUE(InsideClip(shadow.viewProjection.TransformPoint(caster)));
  // It lies nearer the light, i.e. at a smaller depth, than what it shades.
  EXPECT_LT(shadow.viewProjection.TransformPoint(caster).z, shadow.viewProjection.TransformPoint(seen).z);
}

TEST(ShadowFit, MovingTheCameraShiftsTheMapByWholeTexels) {
  Fixture f;
  ShadowProjection before = f.Fit();
  f.camera.position += Vec3{0.137f, 0.0f, 0.291f};
  ShadowProjection after = f.Fit();
  EXPECT_NEAR(before.texelSize, after.texelSize, 1e-5f);
  // A fixed world point moves across the map by an integer number of texels, so edges do not crawl.
  Vec3 world{1, 0, 5};
  Vec3 a = before.viewProjection.TransformPoint(world), b = after.viewProjection.TransformPoint(world);
  // Clip space is 2 wide, so a shift of 0.00390625 is 0.00390625 * 0.5 * 1024 = 2 texels.
  float texelsX = (b.x - a.x) * 0.5f * kResolution, texelsY = (b.y - a.y) * 0.5f * kResolution;
  EXPECT_NEAR(texelsX, std::round(texelsX), 0.02f);
  EXPECT_NEAR(texelsY, std::round(texelsY), 0.02f);
  // Without this, a map that had not moved at all would pass as a shift of 0 texels.
  EXPECT_GT(std::fabs(texelsX) + std::fabs(texelsY), 0.5f);
}

TEST(ShadowFit, StraightDownLightStillGivesAValidBox) {
  Fixture f;
  // Parallel to the vertical axis: a cross product of the two is zero, and normalising it would
  // fill the matrix with NaN.
  f.light = {0, -1, 0};
  ShadowProjection shadow = f.Fit();
  Vec3 seen = ScreenPointToRay(f.camera, {540, 960}, kScreen).At(20.0f);
  Vec3 p = shadow.viewProjection.TransformPoint(seen);
  EXPECT_TRUE(InsideClip(p));
  EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z));
}

}  // namespace

/*
 * Checks the demo scene without a window, by stepping it, filling a frame from it and reading
 * either the null renderer's counts or the frame's own arrays. The first two tests guard cost:
 * draw calls must not grow with the number of invaders, and a reused frame must stop growing. The
 * last test projects the probe points through the demo camera, so that the screenshot tests can
 * rely on where those points land.
 */
#include "app/render-demo/demo_scene.h"

#include <gtest/gtest.h>

#include <cmath>

#include "demo_probes.h"
#include "engine/render/null_renderer.h"

using namespace engine;
using namespace render_demo;
using namespace render_demo_test;

namespace {

constexpr Vec2 kReference{1080, 1920};

RenderStats CountFrame(int invaders, bool shadows) {
  NullRenderer renderer;
  DemoScene scene(renderer, {invaders, shadows});
  scene.Step(1.0f / 60.0f);
  RenderFrame frame;
  scene.Fill(frame, {0, 0, 540, 960}, 540, 960, RenderStats{}, false);
  renderer.BeginFrame();
  renderer.Submit(frame);
  return renderer.Stats();
}

TEST(DemoScene, DrawCallsStayTheSameFromFiftyToFiveHundredInvaders) {
  for (bool shadows : {true, false}) {
    RenderStats few = CountFrame(50, shadows), many = CountFrame(500, shadows);
    EXPECT_EQ(few.drawCalls, many.drawCalls);
    EXPECT_LE(many.drawCalls, 40);
    // Ten times the invaders gives less than ten times the triangles, because the rest of the
    // scene is counted in both frames; hence the looser factor of 4.
    EXPECT_GT(many.triangles, few.triangles * 4);
    EXPECT_EQ(many.rejectedItems, 0);
    EXPECT_EQ(many.meshInstances - few.meshInstances, 450 * 3);
  }
}

TEST(DemoScene, RefillingTheFrameStopsAllocatingOnceWarm) {
  NullRenderer renderer;
  DemoScene scene(renderer, {200, true});
  RenderFrame frame;
  auto fill = [&](int i) {
    scene.Step(1.0f / 60.0f);
    scene.Fill(frame, {0, 0, 540, 960}, 540, 960, RenderStats{123, 4567890, 1, 0}, i % 2 == 0);
  };
  // A burst cycle's worth of frames, so the particle count has seen its largest.
  for (int i = 0; i < 100; ++i) fill(i);
  // An array that outgrows its buffer has to move to a new one, so equal addresses before and
  // after show that the warm frame was refilled in place.
  const void* arrays[] = {frame.meshes.data(), frame.blobShadows.data(), frame.billboards.data(),
                          frame.worldQuads.data(), frame.ui.data(), frame.text.data()};
  for (int i = 0; i < 200; ++i) fill(i);
  const void* after[] = {frame.meshes.data(), frame.blobShadows.data(), frame.billboards.data(),
                         frame.worldQuads.data(), frame.ui.data(), frame.text.data()};
  for (size_t i = 0; i < std::size(arrays); ++i) EXPECT_EQ(arrays[i], after[i]) << "array " << i;
}

// Whether a ray from `origin` along `direction` passes through an axis-aligned box.
bool RayHitsBox(Vec3 origin, Vec3 direction, Vec3 centre, Vec3 size) {
  // Starting at 0 rather than minus infinity leaves out boxes that lie wholly behind the origin.
  float enter = 0, leave = 1e9f;
  for (int axis = 0; axis < 3; ++axis) {
    float lo = centre[axis] - size[axis] * 0.5f, hi = centre[axis] + size[axis] * 0.5f;
    // A ray parallel to this pair of faces never crosses them, so it misses unless it starts
    // between them. Dividing by such a component would give infinities or NaN.
    if (std::fabs(direction[axis]) < 1e-9f) {
      if (origin[axis] < lo || origin[axis] > hi) return false;
      continue;
    }
    // With lo 2, hi 4, origin 10 and direction -2, t0 is 4 and t1 is 3; the min and max below put
    // them in order, so the ray is inside from 3 to 4.
    float t0 = (lo - origin[axis]) / direction[axis], t1 = (hi - origin[axis]) / direction[axis];
    enter = std::max(enter, std::min(t0, t1));
    leave = std::min(leave, std::max(t0, t1));
  }
  return enter <= leave;
}

TEST(DemoScene, TheScreenshotProbesAreWhereTheTestsExpectThem) {
  PerspectiveCamera camera = DemoCamera();
  for (Vec3 probe : {KeepShadowProbe(), KeepRoofProbe(), OpenGroundProbe(), GuardTorsoProbe(1), GuardTorsoProbe(5)}) {
    Vec3 screen = WorldToScreenPoint(camera, probe, kReference);
    EXPECT_GT(screen.z, 0);
    EXPECT_GT(screen.x, 50);
    EXPECT_LT(screen.x, kReference.x - 50);
    EXPECT_GT(screen.y, 50);
    EXPECT_LT(screen.y, kReference.y - 200);  // below the title banner
  }
  // Looking back towards the sun, the shadow probe sees the keep and the open ground does not.
  Vec3 towardsSun = -layout::kSunDirection;
  EXPECT_TRUE(RayHitsBox(KeepShadowProbe(), towardsSun, layout::kKeepCentre, layout::kKeepSize));
  EXPECT_FALSE(RayHitsBox(OpenGroundProbe(), towardsSun, layout::kKeepCentre, layout::kKeepSize));
  EXPECT_NEAR(KeepShadowProbe().y, 0.0f, 1e-4f);
}

}  // namespace

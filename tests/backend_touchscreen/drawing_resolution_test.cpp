/*
 * Checks how DrawingResolution picks the pixels drawn per point of screen. Fit() sets an upper
 * limit and starts the density there; FrameTook() then judges frame times in batches, lowering the
 * density after long frames and raising it after short ones, between one pixel a point and the
 * limit.
 */
#include "engine/backends/touchscreen/drawing_resolution.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr Vec2 kPhone{390, 844};
constexpr Vec2 kReference{1080, 2337};

void Frames(DrawingResolution& resolution, int count, double seconds) {
  for (int i = 0; i < count; ++i) resolution.FrameTook(seconds);
}

TEST(DrawingResolution, CapsTheBufferAtTheScreensPixelsAndTheReferences) {
  struct Case {
    float deviceRatio;
    float cap;
  };
  // 1080 reference pixels across 390 points: 2.77 pixels a point are all the game can show.
  for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{3, 1080.0f / 390.0f}, Case{0.5f, 1}}) {
    DrawingResolution resolution;
    // A ratio of 2 is below 2.77 and is taken as it is, 3 is cut to 2.77, and 0.5 is raised to 1.
    resolution.Fit(kPhone, c.deviceRatio, kReference);
    EXPECT_NEAR(resolution.Cap(), c.cap, 1e-3f) << c.deviceRatio;
    EXPECT_EQ(resolution.Density(), resolution.Cap()) << c.deviceRatio;
  }
}

TEST(DrawingResolution, LongFramesLowerTheDensityToOnePixelAPointAndShortOnesRaiseItBack) {
  DrawingResolution resolution;
  resolution.Fit(kPhone, 3, kReference);
  Frames(resolution, DrawingResolution::kFramesJudged - 1, 0.2);
  EXPECT_EQ(resolution.Density(), resolution.Cap()) << "judged on several frames, not one";
  // This frame completes the batch, and the true result reports the changed density.
  EXPECT_TRUE(resolution.FrameTook(0.2));
  EXPECT_LT(resolution.Density(), resolution.Cap());
  Frames(resolution, 10 * DrawingResolution::kFramesJudged, 0.2);
  EXPECT_EQ(resolution.Density(), 1.0f);

  Frames(resolution, 10 * DrawingResolution::kFramesJudged, 0.005);
  EXPECT_EQ(resolution.Density(), resolution.Cap());
}

TEST(DrawingResolution, FramesWithinTheBudgetKeepTheDensity) {
  DrawingResolution resolution;
  resolution.Fit(kPhone, 3, kReference);
  Frames(resolution, DrawingResolution::kFramesJudged, 0.01);  // between roomy and long
  const float kept = resolution.Density();
  Frames(resolution, 5 * DrawingResolution::kFramesJudged, 0.016);
  EXPECT_EQ(resolution.Density(), kept);
  // Slightly long frames take a small step, aimed at the budget, not a fall to the floor.
  Frames(resolution, DrawingResolution::kFramesJudged, DrawingResolution::kBudgetSeconds * 1.21);
  // A frame's cost is taken to grow with its pixel count, the square of the density. Being 1.21
  // times over budget thus divides the density by the root of 1.21, which is 1.1: about 2.77 to
  // 2.52.
  EXPECT_NEAR(resolution.Density(), kept / 1.1f, 1e-3f);
}

}  // namespace

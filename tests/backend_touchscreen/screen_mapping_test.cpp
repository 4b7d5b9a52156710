/*
 * Checks how a window's points, its pixels and a 1080 by 1920 reference map onto one another.
 * Update takes the window size in points, then in pixels, then the reference; the viewport and the
 * point conversion work from those values, so it has to run first. FillingReference is static and
 * yields a reference that can be handed to Update.
 */
#include "engine/backends/touchscreen/screen_mapping.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr Vec2 kReference{1080, 1920};

TEST(ScreenMapping, LetterBoxesTheReferenceAspectIntoAnyWindow) {
  struct Case {
    int width, height;
    PixelRect viewport;
  };
  // The smaller of the two scales wins: 1920x1080 gives min(1.78, 0.5625), so 607.5 by 1080,
  // expected as 608 with 656 left over on each side. At 1x1 the width of 0.5625 still has to come
  // out as 1.
  for (const Case& c : {Case{540, 960, {0, 0, 540, 960}}, Case{1080, 960, {270, 0, 540, 960}},
                        Case{540, 1200, {0, 120, 540, 960}}, Case{1920, 1080, {656, 0, 608, 1080}},
                        Case{1, 1, {0, 0, 1, 1}}}) {
    ScreenMapping screen;
    screen.Update(c.width, c.height, c.width, c.height, kReference);
    EXPECT_EQ(screen.Viewport(), c.viewport) << c.width << "x" << c.height;
  }
}

TEST(ScreenMapping, WindowPositionsBecomeReferencePixelsFromTheBottomLeft) {
  ScreenMapping screen;
  screen.Update(1080, 960, 1080, 960, kReference);  // bars of 270 px left and right
  struct Case {
    Vec2 window, reference;
  };
  // Window y runs down and reference y up: at scale 0.5, {405, 720} gives (405 - 270) / 0.5 = 270
  // and (960 - 720) / 0.5 = 480. The last two points lie in the bars and are clamped to the edge.
  for (const Case& c : {Case{{270, 960}, {0, 0}}, Case{{810, 0}, {1080, 1920}}, Case{{540, 480}, {540, 960}},
                        Case{{405, 720}, {270, 480}}, Case{{10, 100}, {0, 1720}}, Case{{1070, -5}, {1080, 1920}}}) {
    Vec2 r = screen.WindowToReference(c.window);
    EXPECT_NEAR(r.x, c.reference.x, 1e-3f) << c.window.x << "," << c.window.y;
    EXPECT_NEAR(r.y, c.reference.y, 1e-3f) << c.window.x << "," << c.window.y;
  }
}

TEST(ScreenMapping, HighDensityWindowsMapPointsThroughTheirPixels) {
  ScreenMapping screen;
  screen.Update(540, 960, 1080, 1920, kReference);  // two pixels per point
  EXPECT_EQ(screen.Viewport(), (PixelRect{0, 0, 1080, 1920}));
  Vec2 r = screen.WindowToReference({135, 240});
  EXPECT_NEAR(r.x, 270, 1e-3f);
  EXPECT_NEAR(r.y, 1440, 1e-3f);
}

TEST(ScreenMapping, FillingReferenceTakesTheSurfacesShapeWithNoBars) {
  struct Case {
    Vec2 surface, reference;
  };
  // One side keeps its reference length and the other grows: 390x844 gives 1080 * 844 / 390 =
  // 2337.2, rounded to 2337. An empty surface gets the reference back unchanged.
  for (const Case& c : {Case{{390, 844}, {1080, 2337}},   // a tall phone: no bars
                        Case{{1170, 2532}, {1080, 2337}}, // the same phone in device pixels
                        Case{{540, 960}, kReference},     // the reference's own shape
                        Case{{1920, 1080}, {3413, 1920}}, // landscape: wider
                        Case{{1180, 820}, {2763, 1920}},  // a landscape tablet
                        Case{{820, 1180}, {1334, 1920}},  // the same tablet upright
                        Case{{0, 0}, kReference}}) {
    const Vec2 r = ScreenMapping::FillingReference(c.surface, kReference);
    EXPECT_EQ(r.x, c.reference.x) << c.surface.x << "x" << c.surface.y;
    EXPECT_EQ(r.y, c.reference.y) << c.surface.x << "x" << c.surface.y;
    ScreenMapping screen;
    screen.Update(static_cast<int>(c.surface.x), static_cast<int>(c.surface.y), static_cast<int>(c.surface.x),
                  static_cast<int>(c.surface.y), r);
    if (c.surface.x > 0) {
      EXPECT_EQ(screen.Viewport(), (PixelRect{0, 0, static_cast<int>(c.surface.x), static_cast<int>(c.surface.y)}))
          << c.surface.x << "x" << c.surface.y;
    }
  }
}

}  // namespace

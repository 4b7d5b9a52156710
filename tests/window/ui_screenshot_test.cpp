// The sample screen (tests/support/sample_screen) in a real window under Xvfb and Mesa, at half and
// at full reference size: sliced buttons and panels in their tints, rows cut at the list's mask,
// an inline sprite among the digits of a row, and text whose strokes are solid at either size.
// Where to look comes from the same screen's --ui-dump in the simulator, so the probes follow the
// content.
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/render/image.h"
#include "tests/support/ui_session.h"
#include "tests/window/shot_support.h"

namespace {

using engine::PixelImage;
using engine::Rgba8;
using testsupport::Json;

constexpr float kReferenceWidth = 1080, kReferenceHeight = 1920;

struct Box {
  float x, y, width, height;  // reference pixels from the bottom left
};

class SampleScreenShot : public ::testing::TestWithParam<std::pair<int, int>> {
 protected:
  void SetUp() override {
    if (!windowtest::HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    const testsupport::SimOutput& run = ui.Run({"--max-seconds", "0.5"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
  }

  Box BoxOf(const std::string& path) const {
    for (const Json& e : ui.Dump()["elements"])
      if (e["path"] == path) return {e["rect"][0], e["rect"][1], e["rect"][2], e["rect"][3]};
    ADD_FAILURE() << path << " is not on the screen";
    return {};
  }
  // The image's pixel at a point of the reference space.
  Rgba8 At(float x, float y) const {
    const int px = static_cast<int>(x / kReferenceWidth * static_cast<float>(shot.width));
    const int py = static_cast<int>((1 - y / kReferenceHeight) * static_cast<float>(shot.height));
    return shot.At(std::clamp(px, 0, shot.width - 1), std::clamp(py, 0, shot.height - 1));
  }
  // How many pixels of the box pass `test`.
  template <typename Test>
  int Count(const Box& b, Test test) const {
    int n = 0;
    const float step = kReferenceWidth / static_cast<float>(shot.width);
    for (float y = b.y; y < b.y + b.height; y += step)
      for (float x = b.x; x < b.x + b.width; x += step) n += test(At(x, y)) ? 1 : 0;
    return n;
  }

  testsupport::UiSession ui;
  testsupport::TempFolder folder{"ui-shot"};
  PixelImage shot;
};

bool Near(Rgba8 p, int r, int g, int b, int tolerance = 24) {
  return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}
std::string Describe(Rgba8 p) { return "(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) + ")"; }

TEST_P(SampleScreenShot, ShowsSpritesSlicedPanelsClippedRowsAndSolidText) {
  const auto [width, height] = GetParam();
  const std::filesystem::path file = folder / "shot.png";
  const windowtest::CommandResult run = windowtest::RunUnderXvfb(
      std::string(SKELVANE_WINDOW_GAME) + " --content " + ui.Content().string() + " --save-dir " +
          (folder / "save").string() + " --frames 30 --window " + std::to_string(width) + "x" +
          std::to_string(height) + " --screenshot " + file.string(),
      "1200x2000");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::string error;
  ASSERT_TRUE(engine::ReadPng(file.string(), shot, error)) << error;
  ASSERT_EQ(shot.width, width);
  ASSERT_EQ(shot.height, height);

  // The background's own colour where nothing lies over it.
  EXPECT_TRUE(Near(At(20, 20), 0x20, 0x30, 0x4A)) << Describe(At(20, 20));
  // The sliced button, a white sprite tinted green, past its corner and clear of its label.
  const Box open = BoxOf("Canvas/Open");
  const Rgba8 body = At(open.x + 40, open.y + open.height * 0.3f);
  EXPECT_TRUE(Near(body, 0x4A, 0x9A, 0x4A, 30)) << Describe(body);
  // The list's sliced panel: its dark frame at the very edge, its tinted middle inside the frame.
  const Box list = BoxOf("Canvas/List");
  const Rgba8 frame = At(list.x + 4, list.y + list.height / 2);
  EXPECT_LT(frame.r + frame.g + frame.b, 200) << Describe(frame);
  // The fourth row runs past the viewport's bottom edge: blue inside it, the panel below it.
  const Box viewport = BoxOf("Canvas/List/Viewport");
  const Rgba8 inside = At(viewport.x + viewport.width / 2, viewport.y + 8);
  const Rgba8 below = At(viewport.x + viewport.width / 2, viewport.y - 8);
  EXPECT_TRUE(Near(inside, 0x3C, 0x5A, 0x82)) << Describe(inside);
  EXPECT_TRUE(Near(below, 0xC8, 0xB4, 0x8C, 30)) << Describe(below);
  // The coin drawn inline at the start of the first row's text.
  const Box label = BoxOf("Canvas/List/Viewport/Rows/Row1/Label");
  const int gold = Count({label.x, label.y, 90, label.height}, [](Rgba8 p) { return p.r > 150 && p.g > 100 && p.b < 90; });
  EXPECT_GT(gold, 20) << "no coin at the start of the row";
  // The title's strokes: solid white and solid yellow pixels, not only a haze of partial coverage.
  const Box title = BoxOf("Canvas/Title");
  const int white = Count(title, [](Rgba8 p) { return p.r > 230 && p.g > 230 && p.b > 230; });
  const int yellow = Count(title, [](Rgba8 p) { return p.r > 230 && p.g > 190 && p.b < 100; });
  const float pixelsPerReference = static_cast<float>(width) / kReferenceWidth;
  EXPECT_GT(white, static_cast<int>(300 * pixelsPerReference * pixelsPerReference)) << white;
  EXPECT_GT(yellow, static_cast<int>(300 * pixelsPerReference * pixelsPerReference)) << yellow;
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, SampleScreenShot, testing::Values(std::pair{540, 960}, std::pair{1080, 1920}),
                         [](const auto& info) { return std::to_string(info.param.first) + "x" + std::to_string(info.param.second); });

}  // namespace

// What a canvas turns into: sliced and filled images, masks cutting quads and their atlas coordinates,
// canvas groups, drop shadows, the draw order, and one draw call that allocates nothing once warm.
#include <gmock/gmock.h>

#include "bench/allocation_counter/allocation_counter.h"
#include "engine/core/transform.h"
#include "engine/render/null_renderer.h"
#include "engine/ui/canvas_frame_builder.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/shadow.h"
#include "engine/ui/sprite_catalogue.h"
#include "tests/ui/ui_fixture.h"

namespace ui_test {
namespace {

// Quads of the frame as rectangles (bottom-left and top-right corners of each four vertices).
std::vector<Rect> Quads(const RenderFrame& frame) {
  // Takes the lowest and highest corner of each group of four vertices, so the result doesn't
  // depend on which corner a quad starts from. It is a bounding box: a slanted quad, as a radial
  // fill may give, looks larger here than it is, which is why the fill cases measure with Area
  // instead.
  std::vector<Rect> out;
  for (size_t i = 0; i + 3 < frame.uiVertices.size(); i += 4) {
    // Both corners start at the first vertex rather than at zero, or a quad away from the origin
    // would be stretched to reach it.
    Rect r{frame.uiVertices[i].position, frame.uiVertices[i].position};
    for (size_t k = i; k < i + 4; ++k) {
      const Vec2 p = frame.uiVertices[k].position;
      r.min = {std::min(r.min.x, p.x), std::min(r.min.y, p.y)};
      r.max = {std::max(r.max.x, p.x), std::max(r.max.y, p.y)};
    }
    out.push_back(r);
  }
  return out;
}

// Sums true areas, so quads with slanted edges count for what they cover. Overlapping quads would
// be counted twice.
float Area(const RenderFrame& frame) {
  // Shoelace over each quad's two triangles.
  float area = 0;
  for (size_t i = 0; i + 3 < frame.uiVertices.size(); i += 4) {
    const Vec2 a = frame.uiVertices[i].position, b = frame.uiVertices[i + 1].position, c = frame.uiVertices[i + 2].position,
               d = frame.uiVertices[i + 3].position;
    // The absolute value makes either winding count as positive. A quad of 200 by 100 gives two
    // triangles of 10000 each.
    auto tri = [](Vec2 p, Vec2 q, Vec2 r) { return std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f; };
    area += tri(a, b, c) + tri(a, c, d);
  }
  return area;
}

// Holds an atlas and a catalogue that both know "Panel", with one builder and one frame reused by
// every Build of a test. The builder keeps pointers to the first two, so they are declared ahead
// of it; the constructor fills them in place, which leaves those pointers valid.
class CanvasGeometryTest : public UiTest {
 protected:
  CanvasGeometryTest() {
    SpriteSource panel{"Panel", {}};
    panel.pixels.width = panel.pixels.height = 96;
    // Four bytes for each pixel, all at 255: opaque white.
    panel.pixels.rgba.assign(96 * 96 * 4, 255);
    atlas = SpriteAtlas::Pack({&panel, 1}, 256);
    // Side borders are 32 and the top and bottom ones 16, so a mix-up of the two axes shows in the
    // sliced corners.
    catalogue.Add({"Panel", "panel.svg", {96, 96}, {32, 16, 32, 16}});
    catalogue.MakeCurrent();
  }
  void Build() {
    frame.Clear();
    builder.Build(world, frame);
  }

  SpriteAtlas atlas;
  SpriteCatalogue catalogue;
  CanvasFrameBuilder builder{&atlas, &catalogue, nullptr};
  RenderFrame frame;
};

TEST_F(CanvasGeometryTest, ASlicedPanelKeepsItsBordersAndStretchesItsMiddle) {
  GameObject& canvas = AddCanvas();
  // Anchored and pivoted at the canvas's bottom-left corner, the panel covers x 100 to 600 and y
  // 100 to 400.
  Image& panel = AddImage(canvas, "Panel", {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {500, 300}});
  panel.sprite = "Panel";
  panel.type = ImageType::Sliced;
  Build();
  std::vector<Rect> quads = Quads(frame);
  // Nine pieces in rows from the bottom left, so index 4 is the middle and 8 the top right. The
  // middle runs from 100 + 32 to 600 - 32 across and from 100 + 16 to 400 - 16 up.
  ASSERT_EQ(quads.size(), 9u);
  EXPECT_EQ(quads[0], (Rect{{100, 100}, {132, 116}}));   // bottom-left corner at its own size
  EXPECT_EQ(quads[4], (Rect{{132, 116}, {568, 384}}));   // the middle takes the rest
  EXPECT_EQ(quads[8], (Rect{{568, 384}, {600, 400}}));   // top-right corner
  // The corner's atlas coordinates cover exactly the sprite's border texels.
  const SpriteFrame& f = *atlas.Find("Panel");
  // The sprite is 96 pixels wide, so a 96th of its width in the atlas is one texel, wherever it
  // was packed.
  const float texel = (f.uvMax.x - f.uvMin.x) / 96.0f;
  EXPECT_NEAR(frame.uiVertices[1].uv.x - frame.uiVertices[0].uv.x, 32 * texel, 1e-6f);
  EXPECT_EQ(frame.uiVertices[0].page, UiPage::Sprites);
}

// One fill setting with the part of the area it must leave. The share equals the amount except
// where equal angles don't cover equal areas.
struct FillCase {
  FillMethod method;
  int origin;
  float amount;
  float expectedShare;  // of the rectangle's area
};

class FillCases : public CanvasGeometryTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillCases, CoverTheirShareOfTheRectangle) {
  GameObject& canvas = AddCanvas();
  Image& image = AddImage(canvas, "Fill", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 100}});
  image.type = ImageType::Filled;
  image.fillMethod = GetParam().method;
  image.fillOrigin = GetParam().origin;
  image.SetFillAmount(GetParam().amount);
  Build();
  // The whole is 20000 square pixels. In the corner case the sweep stops 45 degrees from the left
  // edge, which is 100 high, so it leaves a triangle of 100 by 100 / 2 = 5000, a quarter of the
  // whole. An amount of 0 must give an area of 0.
  EXPECT_NEAR(Area(frame), 200 * 100 * GetParam().expectedShare, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Fills, FillCases,
                         ::testing::Values(FillCase{FillMethod::Horizontal, 0, 0.3f, 0.3f},
                                           FillCase{FillMethod::Horizontal, 1, 0.3f, 0.3f},
                                           FillCase{FillMethod::Vertical, 0, 0.75f, 0.75f},
                                           FillCase{FillMethod::Horizontal, 0, 0.0f, 0.0f},
                                           FillCase{FillMethod::Radial360, 0, 0.25f, 0.25f},
                                           FillCase{FillMethod::Radial360, 0, 0.5f, 0.5f},
                                           FillCase{FillMethod::Radial360, 2, 0.75f, 0.75f},
                                           FillCase{FillMethod::Radial360, 0, 1.0f, 1.0f},
                                           // About a corner, clockwise from the left edge: half the quarter turn is the triangle above the diagonal.
                                           FillCase{FillMethod::Radial90, 0, 0.5f, 0.25f}));

TEST_F(CanvasGeometryTest, AHorizontalFillFromTheRightStartsAtTheRightEdge) {
  GameObject& canvas = AddCanvas();
  Image& image = AddImage(canvas, "Fill", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 100}});
  image.type = ImageType::Filled;
  // Area alone can't tell which side a fill grows from, so this test checks the place too. The
  // fill method stays at its default, and a quarter of 200 leaves the 50 pixels from x 150 to 200.
  image.fillOrigin = 1;
  image.SetFillAmount(0.25f);
  Build();
  ASSERT_EQ(Quads(frame).size(), 1u);
  EXPECT_EQ(Quads(frame)[0], (Rect{{150, 0}, {200, 100}}));
}

TEST_F(CanvasGeometryTest, AMaskCutsRowsAtItsEdgeAndDropsThoseOutside) {
  GameObject& canvas = AddCanvas();
  // The viewport spans y 100 to 300 on the canvas, and its children are placed from its
  // bottom-left corner: "Inside" lands at 150 to 250, "Across" at 250 to 350 and "Outside" at 400
  // to 500.
  GameObject& viewport = AddRect(canvas, "Viewport", {{0, 0}, {0, 0}, {0, 0}, {0, 100}, {400, 200}});
  viewport.AddComponent<RectMask>();
  Image& inside = AddImage(viewport, "Inside", {{0, 0}, {0, 0}, {0, 0}, {0, 50}, {400, 100}});
  Image& across = AddImage(viewport, "Across", {{0, 0}, {0, 0}, {0, 0}, {0, 150}, {400, 100}});
  Image& outside = AddImage(viewport, "Outside", {{0, 0}, {0, 0}, {0, 0}, {0, 300}, {400, 100}});
  // Only the row that is cut needs a sprite, as its atlas coordinates are checked below.
  across.sprite = "Panel";
  (void)inside;
  (void)outside;
  Build();
  std::vector<Rect> quads = Quads(frame);
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_EQ(quads[0], (Rect{{0, 150}, {400, 250}}));
  EXPECT_EQ(quads[1], (Rect{{0, 250}, {400, 300}}));  // the lower half of "Across"
  // Its atlas coordinates are cut with it: the lower half of the sprite.
  const SpriteFrame& f = *atlas.Find("Panel");
  // Each starts at the far end of the 0 to 1 range, so the first vertex replaces it. In the atlas
  // v grows downwards, which makes the smallest value the top.
  float vTop = 1, vBottom = 0;
  // Vertices 4 to 7 are the second quad, the one left of "Across".
  for (size_t i = 4; i < 8; ++i) {
    vTop = std::min(vTop, frame.uiVertices[i].uv.y);
    vBottom = std::max(vBottom, frame.uiVertices[i].uv.y);
  }
  EXPECT_NEAR(vTop, (f.uvMin.y + f.uvMax.y) / 2, 1e-6f);
  EXPECT_NEAR(vBottom, f.uvMax.y, 1e-6f);
}

TEST_F(CanvasGeometryTest, GroupsFadeTheirTreeAndShadowsDrawBeneathInTheirColour) {
  GameObject& canvas = AddCanvas();
  GameObject& faded = AddRect(canvas, "Faded");
  faded.AddComponent<CanvasGroup>().alpha = 0.5f;
  Image& label = AddImage(faded, "Label");
  label.color = {1, 0, 0, 0.8f};
  Shadow& shadow = label.gameObject().AddComponent<Shadow>();
  shadow.effectColor = {0, 0, 0, 0.5f};
  shadow.distance = {4, -4};
  GameObject& hidden = AddRect(canvas, "Hidden");
  // A group at zero alpha must give no quads at all, not transparent ones, or the count below
  // would be three.
  hidden.AddComponent<CanvasGroup>().alpha = 0;
  AddImage(hidden, "Unseen");
  Build();
  std::vector<Rect> quads = Quads(frame);
  ASSERT_EQ(quads.size(), 2u);
  // The label is 100 by 100 around the canvas centre at (540, 960). Its shadow comes first, moved
  // 4 right and 4 down.
  EXPECT_EQ(quads[0], (Rect{{494, 906}, {594, 1006}}));
  // Three alphas multiply: the effect's 0.5, the label's 0.8 and the group's 0.5 make 0.2. Halving
  // a float loses nothing here, so exact equality holds in whichever order they are multiplied.
  EXPECT_EQ(frame.uiVertices[0].color, (Color{0, 0, 0, 0.5f * 0.8f * 0.5f}));
  EXPECT_EQ(quads[1], (Rect{{490, 910}, {590, 1010}}));
  EXPECT_EQ(frame.uiVertices[4].color, (Color{1, 0, 0, 0.4f}));
}

TEST_F(CanvasGeometryTest, CanvasesDrawInSortOrderAndChildrenOverParents) {
  // The canvas to be drawn last is created first, so creation order can't pass for sort order.
  GameObject& top = AddCanvas("Top", 10);
  GameObject& bottom = AddCanvas("Bottom", 0);
  AddImage(top, "TopImage").color = {0, 0, 1, 1};
  Image& parent = AddImage(bottom, "Parent");
  parent.color = {1, 0, 0, 1};
  AddImage(parent.gameObject(), "Child").color = {0, 1, 0, 1};
  Build();
  // Three images of four vertices each. The assertion stops the test before the indexes below
  // could run past the end.
  ASSERT_EQ(frame.uiVertices.size(), 12u);
  EXPECT_EQ(frame.uiVertices[0].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(frame.uiVertices[4].color, (Color{0, 1, 0, 1}));
  EXPECT_EQ(frame.uiVertices[8].color, (Color{0, 0, 1, 1}));
}

TEST_F(CanvasGeometryTest, AListOfMaskedRowsIsOneDrawCallAndAnUnchangedCanvasAllocatesNothing) {
  GameObject& canvas = AddCanvas();
  // Stretched over the canvas less 100 by 400, the viewport is 980 by 1520. With rows 60 apart,
  // row 25 begins 1500 down and is cut at 1520, and the later ones lie wholly outside, so the
  // single draw call covers whole, cut and dropped rows alike.
  GameObject& viewport = AddRect(canvas, "Viewport", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -400}});
  viewport.AddComponent<RectMask>();
  for (int i = 0; i < 50; ++i) {
    Image& row = AddImage(viewport, "Row" + std::to_string(i), {{0, 1}, {1, 1}, {0.5f, 1}, {0, -60.0f * i}, {0, 50}});
    row.sprite = "Panel";
    row.type = ImageType::Sliced;
  }
  NullRenderer renderer;
  // This first build warms the buffers and must come before the allocation count is read.
  Build();
  renderer.BeginFrame();
  renderer.Submit(frame);
  EXPECT_EQ(renderer.Stats().drawCalls, 1);
  const long before = engine::test::AllocationCount();
  // Rebuilds into the same frame with the same builder, as fresh ones would have to allocate
  // again.
  for (int i = 0; i < 3; ++i) Build();
  EXPECT_EQ(engine::test::AllocationCount(), before);
}

}  // namespace
}  // namespace ui_test

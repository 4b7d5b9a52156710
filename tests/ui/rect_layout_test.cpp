// Anchors, pivots and stretching against the rectangles they give, on the 1080x1920 screen.
#include <gmock/gmock.h>

#include "engine/core/transform.h"
#include "engine/ui/safe_area.h"
#include "tests/ui/ui_fixture.h"

namespace ui_test {
namespace {

struct AnchorCase {
  const char* name;
  Placement placement;
  Rect expected;
};

// Each size is the anchor span in the parent plus the size delta, not below zero; the pivot point
// lies at the pivot's share of that span, moved by the position. For the top band the width is
// 1080 - 80 = 1000 and the pivot point (540, 1880), so x runs from 540 - 500 = 40 to 1040 and y
// from 1760 to 1880. In the last case 1080 - 2000 is held at 0, which leaves both x edges on the
// pivot at 540.
const AnchorCase kAnchorCases[] = {
    {"centred fixed size", {}, {{490, 910}, {590, 1010}}},
    {"bottom-left corner, pivot at its corner", {{0, 0}, {0, 0}, {0, 0}, {20, 30}, {200, 100}}, {{20, 30}, {220, 130}}},
    {"top-right corner, pivot at its corner", {{1, 1}, {1, 1}, {1, 1}, {-20, -30}, {200, 100}}, {{860, 1790}, {1060, 1890}}},
    {"top band stretched across", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {-80, 120}}, {{40, 1760}, {1040, 1880}}},
    {"full stretch with margins", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200}}, {{50, 100}, {1030, 1820}}},
    {"left column, pivot off centre moves with position", {{0, 0}, {0, 1}, {0.25f, 0.5f}, {10, 0}, {300, 0}},
     {{-65, 0}, {235, 1920}}},
    {"anchors inside the parent at a share", {{0.25f, 0.5f}, {0.75f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 50}},
     {{270, 935}, {810, 985}}},
    {"a size delta that shrinks past zero gives an empty rectangle", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {-2000, 10}},
     {{540, 0}, {540, 10}}},
};

class AnchorCases : public UiTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorCases, GiveTheirRectangle) {
  GameObject& canvas = AddCanvas();
  GameObject& box = AddRect(canvas, "Box", GetParam().placement);
  Layout();
  EXPECT_EQ(RectOf(box), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rectangles, AnchorCases, ::testing::ValuesIn(kAnchorCases),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, and they must differ within the suite. The cast matters
                           // because isalnum is undefined for a negative char.
                           for (char& c : n)
                             if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

TEST_F(UiTest, ChildrenAnchorToTheirParentAndThePivotGoesIntoTheTransform) {
  GameObject& canvas = AddCanvas();
  GameObject& panel = AddRect(canvas, "Panel", {{0, 0}, {0, 0}, {0, 0}, {100, 200}, {400, 300}});
  // The panel covers (100, 200) to (500, 500), so this pivot lands on (500, 500). Less the panel's
  // own pivot at (100, 200), that gives the local position (400, 300) checked below.
  GameObject& corner = AddRect(panel, "Corner", {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 50}});
  GameObject& fill = AddRect(panel, "Fill", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}});
  Layout();
  EXPECT_EQ(RectOf(corner), (Rect{{450, 450}, {500, 500}}));
  EXPECT_EQ(RectOf(fill), (Rect{{110, 210}, {490, 490}}));
  // The transform holds the pivot relative to the parent's pivot (its bottom-left corner here).
  EXPECT_FLOAT_EQ(corner.transform().localPosition.x, 400);
  EXPECT_FLOAT_EQ(corner.transform().localPosition.y, 300);
  EXPECT_FLOAT_EQ(panel.transform().localPosition.x, 100);
}

TEST_F(UiTest, ScaleShrinksARectangleAboutItsPivotAndItsChildrenWithIt) {
  GameObject& canvas = AddCanvas();
  GameObject& panel = AddRect(canvas, "Panel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200}});
  GameObject& child = AddRect(panel, "Child", {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 100}});
  // The centre (540, 960) stays put while 400x200 becomes 200x100. The child keeps its top-right
  // corner on the panel's, now (640, 1010), and its 100 units cover 50 on the canvas.
  panel.transform().localScale = {0.5f, 0.5f, 1};
  Layout();
  EXPECT_EQ(RectOf(panel), (Rect{{440, 910}, {640, 1010}}));
  EXPECT_EQ(RectOf(child), (Rect{{590, 960}, {640, 1010}}));
  const RectTransform& rt = *child.GetComponent<RectTransform>();
  // Local coordinates start at the child's pivot (640, 1010) and undo the scale: 615 - 640 = -25,
  // and -25 / 0.5 = -50.
  const Vec2 local = rt.CanvasToLocal({615, 985});
  EXPECT_FLOAT_EQ(local.x, -50);
  EXPECT_FLOAT_EQ(local.y, -50);
  const Vec2 back = rt.LocalToCanvas(local);
  EXPECT_FLOAT_EQ(back.x, 615);
}

TEST_F(UiTest, ASafeAreaKeepsItsChildrenClearOfTheNotch) {
  // The screen is static state shared by all canvases; the fixture's constructor puts the
  // full-screen safe area back for the next test.
  Canvas::SetScreen({{1080, 1920}, {{0, 60}, {1080, 1830}}});
  GameObject& canvas = AddCanvas();
  // This offset and 5x5 size are meant to be overridden: the expected rectangle is the whole safe
  // area, whatever was placed here.
  GameObject& safe = AddRect(canvas, "Safe", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}, {5, 5}});
  safe.AddComponent<SafeArea>();
  GameObject& top = AddRect(safe, "TopBar", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100}});
  Layout();
  EXPECT_EQ(RectOf(safe), (Rect{{0, 60}, {1080, 1830}}));
  EXPECT_EQ(RectOf(top), (Rect{{0, 1730}, {1080, 1830}}));
}

TEST_F(UiTest, AWorldCanvasIsItsOwnSizeAboutItsPivot) {
  GameObject& canvas = AddCanvas("Marker");
  canvas.GetComponent<Canvas>()->renderMode = CanvasRenderMode::WorldSpace;
  canvas.GetComponent<RectTransform>()->sizeDelta = {200, 50};
  // The right anchor at half the width ends the bar at -100 + 0.5 * 200 = 0, the middle of the
  // canvas.
  GameObject& bar = AddRect(canvas, "Bar", {{0, 0}, {0.5f, 1}, {0, 0}, {0, 0}, {0, 0}});
  Layout();
  EXPECT_EQ(RectOf(canvas), (Rect{{-100, -25}, {100, 25}}));
  EXPECT_EQ(RectOf(bar), (Rect{{-100, -25}, {0, 25}}));
}

TEST_F(UiTest, RootCanvasesComeWorldFirstThenBySortOrderThenByActivation) {
  GameObject& hud = AddCanvas("Hud", 5);
  GameObject& menu = AddCanvas("Menu", 0);
  GameObject& popup = AddCanvas("Popup", 5);
  GameObject& marker = AddCanvas("Marker", 100);
  marker.GetComponent<Canvas>()->renderMode = CanvasRenderMode::WorldSpace;
  GameObject& nested = AddRect(menu, "Nested");
  // A canvas under another one is not a root, so it stays out of the list even with the lowest
  // order. Hud and Popup tie at 5 and keep the order in which they were activated.
  nested.AddComponent<Canvas>().sortOrder = -10;
  std::vector<Canvas*> order;
  CanvasLayout::RootCanvases(world, order);
  std::vector<std::string> names;
  for (Canvas* c : order) names.push_back(c->gameObject().name);
  EXPECT_THAT(names, ::testing::ElementsAre("Marker", "Menu", "Hud", "Popup"));
  (void)hud;
  (void)popup;
}

}  // namespace
}  // namespace ui_test

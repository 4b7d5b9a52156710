// Layout groups, layout elements and content-size fitters: what they do to the rectangles of a list.
#include "engine/core/transform.h"
#include "engine/ui/layout_group.h"
#include "tests/ui/ui_fixture.h"

namespace ui_test {
namespace {

// Every row lies between the paddings, from x 10 to 400 - 20 = 380, and the first one's top is at
// 1000 - 30 = 970.
class LayoutGroupTest : public UiTest {
 protected:
  // A 400x1000 list at the bottom-left corner, stacking rows of 100 pixels' preferred height.
  LayoutGroupTest() : canvas(AddCanvas()), list(AddRect(canvas, "List", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 1000}})) {
    group = &list.AddComponent<VerticalLayoutGroup>();
    group->paddingLeft = 10;
    group->paddingRight = 20;
    group->paddingTop = 30;
    group->spacing = 5;
    // Without this the rows would share the spare height, and their preferred heights could not be
    // checked.
    group->childForceExpandHeight = false;
  }
  GameObject& AddRow(const std::string& name, float preferredHeight = 100) {
    GameObject& row = AddRect(list, name);
    // The preferred height is what the group reads to size the row, since it controls its
    // children's heights.
    row.AddComponent<LayoutElement>().preferredHeight = preferredHeight;
    return row;
  }

  // References are bound in the order they are declared, and the list is made inside the canvas,
  // so the canvas must stay first.
  GameObject& canvas;
  GameObject& list;
  VerticalLayoutGroup* group = nullptr;
};

TEST_F(LayoutGroupTest, RowsStackFromTheTopInSiblingOrderInsideThePadding) {
  GameObject& a = AddRow("A");
  GameObject& b = AddRow("B", 50);
  GameObject& c = AddRow("C");
  Layout();
  // Going down from 970: A takes 100 to 870, a gap of 5 leads to 865, B takes 50 to 815, and C
  // runs from 810 to 710.
  EXPECT_EQ(RectOf(a), (Rect{{10, 870}, {380, 970}}));
  EXPECT_EQ(RectOf(b), (Rect{{10, 815}, {380, 865}}));
  EXPECT_EQ(RectOf(c), (Rect{{10, 710}, {380, 810}}));

  // C was added last, so its move to the top shows that sibling order counts, not the order of
  // creation.
  c.transform().SetAsFirstSibling();
  Layout();
  EXPECT_EQ(RectOf(c), (Rect{{10, 870}, {380, 970}}));
  EXPECT_EQ(RectOf(a), (Rect{{10, 765}, {380, 865}}));
}

TEST_F(LayoutGroupTest, InactiveAndIgnoredChildrenTakeNoRoom) {
  GameObject& a = AddRow("A");
  GameObject& hidden = AddRow("Hidden");
  GameObject& floating = AddRow("Floating");
  GameObject& b = AddRow("B");
  hidden.SetActive(false);
  floating.GetComponent<LayoutElement>()->ignoreLayout = true;
  floating.GetComponent<RectTransform>()->sizeDelta = {60, 60};
  Layout();
  EXPECT_EQ(RectOf(a).max.y, 970);
  // B sits one gap below A at 870 - 5, as though the two rows between them weren't there.
  EXPECT_EQ(RectOf(b).max.y, 865);
  // Left where its own anchors put it: the middle of the list.
  EXPECT_EQ(RectOf(floating), (Rect{{170, 470}, {230, 530}}));
}

TEST_F(LayoutGroupTest, ForcedExpansionSharesTheRestByFlexibility) {
  group->childForceExpandHeight = false;
  GameObject& fixed = AddRow("Fixed");
  GameObject& one = AddRow("One");
  GameObject& two = AddRow("Two");
  one.GetComponent<LayoutElement>()->flexibleHeight = 1;
  two.GetComponent<LayoutElement>()->flexibleHeight = 3;
  Layout();
  // 1000 - 30 padding - 10 spacing - 300 preferred = 660 to share 1:3.
  EXPECT_FLOAT_EQ(RectOf(fixed).Height(), 100);
  // One gets a quarter of the 660, so 100 + 165. Two gets three quarters, so 100 + 495, and the
  // row without flexibility keeps its 100.
  EXPECT_FLOAT_EQ(RectOf(one).Height(), 265);
  EXPECT_FLOAT_EQ(RectOf(two).Height(), 595);
}

TEST_F(LayoutGroupTest, RowsTheGroupDoesNotSizeKeepTheirOwnSizeAndFollowTheAlignment) {
  group->childControlWidth = false;
  group->childControlHeight = false;
  group->childAlignment = TextAnchor::LowerRight;
  GameObject& a = AddRect(list, "A", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40}});
  GameObject& b = AddRect(list, "B", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 60}});
  Layout();
  // The rows still stack downwards in sibling order, but as a block pushed to the lower right. B
  // ends at the bottom, where no padding is set, and A stands one gap above its 60. Both end at x
  // 380, inside the right padding.
  EXPECT_EQ(RectOf(b), (Rect{{180, 0}, {380, 60}}));
  EXPECT_EQ(RectOf(a), (Rect{{280, 65}, {380, 105}}));
}

TEST_F(LayoutGroupTest, AFitterSizesAListToItsRows) {
  // Starts with no height and hangs from the canvas's top edge with its pivot there, so it can
  // only grow downwards as it is fitted: the top stays at 1920. The anchors keep it as wide as the
  // canvas.
  GameObject& content = AddRect(canvas, "Content", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}});
  VerticalLayoutGroup& rows = content.AddComponent<VerticalLayoutGroup>();
  rows.spacing = 10;
  rows.paddingTop = rows.paddingBottom = 20;
  ContentSizeFitter& fitter = content.AddComponent<ContentSizeFitter>();
  fitter.verticalFit = FitMode::PreferredSize;
  for (int i = 0; i < 4; ++i) {
    GameObject& row = AddRect(content, "Row" + std::to_string(i));
    row.AddComponent<LayoutElement>().preferredHeight = 80;
  }
  Layout();
  // Paddings, rows and gaps add up to 20 + 320 + 30 + 20 = 390.
  EXPECT_FLOAT_EQ(RectOf(content).Height(), 20 + 4 * 80 + 3 * 10 + 20);
  EXPECT_FLOAT_EQ(RectOf(content).max.y, 1920);
  EXPECT_FLOAT_EQ(RectOf(content).Width(), 1080);
}

TEST_F(LayoutGroupTest, AHorizontalGroupLaysOutAlongX) {
  GameObject& bar = AddRect(canvas, "Bar", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {600, 100}});
  HorizontalLayoutGroup& h = bar.AddComponent<HorizontalLayoutGroup>();
  h.spacing = 20;
  GameObject& a = AddRect(bar, "A");
  GameObject& b = AddRect(bar, "B");
  Layout();
  // Neither child has a preferred size and expansion is left at its default, so the two share the
  // 600 less the gap of 20 equally, 290 each, and fill the full height.
  EXPECT_EQ(RectOf(a), (Rect{{0, 0}, {290, 100}}));
  EXPECT_EQ(RectOf(b), (Rect{{310, 0}, {600, 100}}));
}

}  // namespace
}  // namespace ui_test

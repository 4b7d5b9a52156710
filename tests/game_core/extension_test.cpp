// The number and text formats, random choice, and the character animation presets' effect.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/core/extension.h"

namespace {

// Checks the static helpers of game::Extension through their results alone. Text and number
// helpers are compared with literal strings, ScrollToTop runs on a small canvas built by hand, and
// the random pick is drawn repeatedly from the global generator after seeding it.
TEST(ToScoreFormat, GroupsDigitsByThreeWithOneSpace) {
  // The rows cover both sides of a group boundary and both ends of int. In -999 the sign must not
  // count as a digit, or a space would follow it. The lowest value is the hard one: its magnitude,
  // 2147483648, does not fit in an int, so simply negating it would overflow.
  struct Case {
    int value;
    const char* text;
  } const cases[] = {
      {0, "0"},         {999, "999"},           {1000, "1 000"},          {1234567, "1 234 567"},
      {-1234, "-1 234"}, {-999, "-999"},        {2147483647, "2 147 483 647"}, {-2147483647 - 1, "-2 147 483 648"},
  };
  for (const Case& c : cases) EXPECT_EQ(game::Extension::ToScoreFormat(c.value), c.text) << c.value;
}

TEST(ToScoreFormat, FloatsAreTruncatedTowardZeroFirst) {
  EXPECT_EQ(game::Extension::ToScoreFormat(12.9f), "12");
  EXPECT_EQ(game::Extension::ToScoreFormat(-12.9f), "-12");
  // The fraction is cut before the sign is written, so no "-0" appears.
  EXPECT_EQ(game::Extension::ToScoreFormat(-0.5f), "0");
  EXPECT_EQ(game::Extension::ToScoreFormat(1234.99f), "1 234");
}

TEST(ScrollToTop, BringsAScrolledListBackToItsFirstRows) {
  engine::Canvas::SetScreen({});
  engine::World world;
  engine::GameObject& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  engine::GameObject& view = world.CreateObject("View", &canvas.transform());
  view.AddComponent<engine::RectTransform>().sizeDelta = {400, 300};
  engine::GameObject& content = world.CreateObject("Content", &view.transform());
  engine::RectTransform& rows = content.AddComponent<engine::RectTransform>();
  // Both anchors and the pivot sit at the top edge, so an anchored y of 0 means unscrolled and a
  // positive y has moved the rows up. With 1000 units of rows in a 300 unit view, 500 lies within
  // the 700 units of travel.
  rows.anchorMin = {0, 1};
  rows.anchorMax = {1, 1};
  rows.pivot = {0.5f, 1};
  rows.sizeDelta = {0, 1000};
  rows.anchoredPosition = {0, 500};  // scrolled well down the list
  engine::ScrollRect& scroll = view.AddComponent<engine::ScrollRect>();
  scroll.content = &rows;
  engine::CanvasLayout::UpdateAll(world);
  game::Extension::ScrollToTop(scroll);
  EXPECT_FLOAT_EQ(rows.anchoredPosition.y, 0);
  EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 1);
}

TEST(FirstCharToUpper, UpperFirstLowerRest) {
  EXPECT_EQ(game::Extension::FirstCharToUpper(""), "");
  EXPECT_EQ(game::Extension::FirstCharToUpper("a"), "A");
  EXPECT_EQ(game::Extension::FirstCharToUpper("GOLD"), "Gold");
  EXPECT_EQ(game::Extension::FirstCharToUpper("eXPERIENCE potion"), "Experience potion");
}

TEST(ExtensionRandom, EmptyOrMissingCollectionsYieldNoneAndEveryElementCanComeUp) {
  const std::vector<int> empty;
  const std::vector<int>* missing = nullptr;
  EXPECT_EQ(game::Extension::Random(empty), nullptr);
  EXPECT_EQ(game::Extension::Random(missing), nullptr);
  // A fixed seed makes the 200 draws repeatable, so the check that all three items turn up cannot
  // pass on one run and fail on the next.
  engine::Random::Global().Seed(7);
  const std::array<int, 3> items{1, 2, 3};
  std::set<int> drawn;
  for (int i = 0; i < 200; ++i) drawn.insert(*game::Extension::Random(items));
  EXPECT_EQ(drawn, (std::set<int>{1, 2, 3}));
}

}  // namespace

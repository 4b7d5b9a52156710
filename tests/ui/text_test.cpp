// Rich text as the game writes it, laid out in a label's rectangle: inline sprites among digits,
// tags shown as written, a visible-character limit across a colour tag, alignment and wrapping.
#include <gmock/gmock.h>

#include "engine/render/font_atlas.h"
#include "engine/ui/canvas_frame_builder.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/sprite_catalogue.h"
#include "engine/ui/text.h"
#include "tests/ui/ui_fixture.h"

namespace ui_test {
namespace {

const Color kWhite{1, 1, 1, 1};

// Writes runs as one comparable string, joined by "|": text is cut from the parsed string, with
// (b) for bold and (c) for any colour but white, and a sprite shows as its index. "1<sprite=3>20"
// parses to "120" and gives "1|sprite3|20".
std::string Describe(const std::string& parsed, const std::vector<RichTextRun>& runs) {
  std::string out;
  for (const RichTextRun& r : runs) {
    if (!out.empty()) out += "|";
    if (r.sprite >= 0) {
      out += "sprite" + std::to_string(r.sprite);
      continue;
    }
    out += parsed.substr(r.offset, r.length);
    if (r.style == FontStyle::Bold) out += "(b)";
    if (!(r.color == kWhite)) out += "(c)";
  }
  return out;
}

struct MarkupCase {
  const char* markup;
  const char* parsed;
  const char* runs;
};

// Markup that cannot be applied stays in the text as plain characters: unknown tags, a colour that
// is not hexadecimal, a closing tag with nothing open, an unfinished tag.
const MarkupCase kMarkupCases[] = {
    {"Gold 120", "Gold 120", "Gold 120"},
    {"1<sprite=3>20", "120", "1|sprite3|20"},
    {"<color=#FF0000>Lost</color> a star", "Lost a star", "Lost(c)| a star"},
    {"<b>Mission</b> 3", "Mission 3", "Mission(b)| 3"},
    {"<b><color=#00FF00AA>Go</color></b>!", "Go!", "Go(b)(c)|!"},
    {"a <blink>tag</blink>", "a <blink>tag</blink>", "a <blink>tag</blink>"},
    {"<sprite=9> unknown picture", "<sprite=9> unknown picture", "<sprite=9> unknown picture"},
    {"<color=red>x</color>", "<color=red>x</color>", "<color=red>x</color>"},
    {"</b>closes nothing", "</b>closes nothing", "</b>closes nothing"},
    {"half a <tag", "half a <tag", "half a <tag"},
    {"two\nlines", "two\nlines", "two\nlines"},
};

class MarkupCases : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(MarkupCases, ParseIntoRuns) {
  std::string parsed;
  std::vector<RichTextRun> runs;
  // With 6 as the fourth argument, sprite 3 becomes a run while sprite 9 is left as text. The last
  // two arguments receive the results.
  ParseRichText(GetParam().markup, kWhite, FontStyle::Regular, 6, parsed, runs);
  EXPECT_EQ(parsed, GetParam().parsed);
  EXPECT_EQ(Describe(parsed, runs), GetParam().runs);
}

INSTANTIATE_TEST_SUITE_P(RichText, MarkupCases, ::testing::ValuesIn(kMarkupCases));

class TextLayoutTest : public UiTest {
 protected:
  // The atlas is baked once and shared by the whole suite; each test only points Text at it.
  static void SetUpTestSuite() {
    std::string error;
    font = new FontAtlas(*FontAtlas::Bake(DefaultFontAtlasSettings(), error));
  }
  static void TearDownTestSuite() {
    delete font;
    font = nullptr;
  }
  TextLayoutTest() {
    Text::SetFont(font);
    for (const char* name : {"Gem", "Heart", "Star", "Coin"}) sprites.Add({name, "x.svg", {64, 64}, {}});
    // The order here sets the index used in markup, counted from zero, so <sprite=3> is the Coin.
    sprites.SetTextSprites({"Gem", "Heart", "Star", "Coin"});
    sprites.MakeCurrent();
  }
  // Text keeps the font in static state, so it is cleared before the suite deletes the atlas and
  // no later test meets a dangling pointer.
  ~TextLayoutTest() override { Text::SetFont(nullptr); }

  // Reuses the canvas if there is one. The label's bottom-left corner is at (100, 100), so the
  // default size reaches to (700, 300).
  Text& AddLabel(const std::string& text, Vec2 size = {600, 200}) {
    GameObject& canvas = world.FindObject("Canvas") ? *world.FindObject("Canvas") : AddCanvas();
    Text& label = AddRect(canvas, "Label", {{0, 0}, {0, 0}, {0, 0}, {100, 100}, size}).AddComponent<Text>();
    label.SetText(text);
    return label;
  }
  // The quads of the frame, in order.
  std::vector<UiVertex> Build() {
    RenderFrame frame;
    builder.Build(world, frame);
    return frame.uiVertices;
  }
  // A quad is four vertices in a row, with the bottom-left first and the top-right third, so quad
  // 1 is read from vertices 4 and 6.
  static Rect QuadAt(const std::vector<UiVertex>& v, size_t quad) { return {v[quad * 4].position, v[quad * 4 + 2].position}; }

  static FontAtlas* font;
  SpriteCatalogue sprites;
  CanvasFrameBuilder builder{nullptr, &sprites, nullptr};
};
FontAtlas* TextLayoutTest::font = nullptr;

TEST_F(TextLayoutTest, ASpriteAmongDigitsTakesItsPlaceInTheLine) {
  Text& label = AddLabel("1<sprite=3>2");
  label.fontSize = 64;
  const std::vector<UiVertex> v = Build();
  ASSERT_EQ(v.size(), 12u);
  const Rect one = QuadAt(v, 0), coin = QuadAt(v, 1), two = QuadAt(v, 2);
  EXPECT_EQ(v[4].page, UiPage::Sprites);
  EXPECT_EQ(v[0].page, UiPage::Font);
  EXPECT_GT(coin.min.x, one.min.x);
  // One unit of slack allows the digit's quad to overlap the sprite's edge slightly.
  EXPECT_GT(two.min.x, coin.max.x - 1);
  EXPECT_NEAR(coin.Width(), 64, 0.01f);  // a square sprite, one font size wide
  EXPECT_NEAR(coin.Height(), 64, 1.0f);
}

TEST_F(TextLayoutTest, AVisibleCharacterLimitCountsThroughAColourTag) {
  Text& label = AddLabel("ab<color=#FF0000>cd</color>ef");
  // Tags do not use up the limit: a and b count as 1 and 2, and the third character is c inside
  // the colour tag. The total and the parsed text below still cover all six characters.
  label.maxVisibleCharacters = 3;
  const std::vector<UiVertex> v = Build();
  ASSERT_EQ(v.size(), 12u);  // a, b and the red c
  EXPECT_EQ(v[8].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(label.CharacterCount(), 6);
  EXPECT_EQ(label.ParsedText(), "abcdef");
}

TEST_F(TextLayoutTest, AnUnknownTagIsDrawnAsWritten) {
  Text& label = AddLabel("<x>");
  EXPECT_EQ(Build().size(), 3u * 4);
  EXPECT_EQ(label.ParsedText(), "<x>");
}

TEST_F(TextLayoutTest, AlignmentPlacesTheBlockInTheRectangle) {
  Text& label = AddLabel("Hi", {600, 200});
  label.alignment = TextAnchor::LowerRight;
  std::vector<UiVertex> v = Build();
  ASSERT_FALSE(v.empty());
  // The starting values lie beyond any expected vertex, so the first one replaces them and the
  // loop finds the extent of all quads.
  float right = 0, bottom = 1e9f;
  for (const UiVertex& p : v) right = std::max(right, p.position.x), bottom = std::min(bottom, p.position.y);
  EXPECT_NEAR(right, 700, 6);  // within a glyph's side bearing of the right edge
  EXPECT_GT(bottom, 100);
  EXPECT_LT(bottom, 120);
  label.alignment = TextAnchor::UpperLeft;
  v = Build();
  float left = 1e9f, top = 0;
  for (const UiVertex& p : v) left = std::min(left, p.position.x), top = std::max(top, p.position.y);
  EXPECT_NEAR(left, 100, 6);
  EXPECT_LT(top, 300);
  EXPECT_GT(top, 280);
}

TEST_F(TextLayoutTest, LongTextWrapsAtTheWidthUnlessToldNot) {
  Text& label = AddLabel("Kill invaders as long as you can", {300, 400});
  label.fontSize = 40;
  Build();
  const Vec2 wrapped = label.PreferredSize(300);
  label.wrap = false;
  Build();
  const Vec2 unbroken = label.PreferredSize(300);
  // More than one and a half times the unbroken height means at least a second line.
  EXPECT_GT(wrapped.y, 1.5f * unbroken.y);
  // With wrapping off the given width no longer limits the line, so it runs past 300.
  EXPECT_GT(unbroken.x, 300);
}

TEST_F(TextLayoutTest, AGradientShadesEachGlyphFromTopToBottom) {
  Text& label = AddLabel("I");
  label.useGradient = true;
  label.gradientTop = {1, 1, 0, 1};
  label.gradientBottom = {1, 0, 0, 1};
  const std::vector<UiVertex> v = Build();
  ASSERT_EQ(v.size(), 4u);
  EXPECT_EQ(v[0].color, (Color{1, 0, 0, 1}));  // bottom-left
  EXPECT_EQ(v[2].color, (Color{1, 1, 0, 1}));  // top-right
}

}  // namespace
}  // namespace ui_test

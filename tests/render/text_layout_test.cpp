/*
 * Lays out short texts with a real baked atlas and checks glyph positions, line breaks, alignment
 * and sizes; a last test covers the UTF-8 decoder by itself. Lay writes into the fixture's one
 * layout, and Lines rebuilds strings from it through the character index stored in each glyph.
 * Coordinates have y pointing up from the box's top edge at 0, so baselines are negative and sink
 * with each line.
 */
#include "engine/render/text_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/utf8.h"

using namespace engine;

namespace {

class TextLayoutTest : public ::testing::Test {
 protected:
  static const FontAtlas& Atlas() {
    static const FontAtlas atlas = [] {
      std::string error;
      auto baked = FontAtlas::Bake(DefaultFontAtlasSettings(), error);
      if (!baked) throw std::runtime_error(error);
      return *baked;
    }();
    return atlas;
  }
  // Returns a reference to layout_, which the next call overwrites. Tests that compare two layouts
  // therefore copy the numbers they need before laying out again.
  const TextLayout& Lay(std::string_view text, TextLayoutOptions options = {}, FontStyle style = FontStyle::Regular) {
    TextSpan span{text, style, Color{}};
    LayoutText(Atlas(), {&span, 1}, options, layout_);
    return layout_;
  }
  // The text of each line, rebuilt from the glyphs' character indices.
  std::vector<std::string> Lines(std::string_view ascii) const {
    std::vector<std::string> lines;
    for (const TextLine& line : layout_.lines) {
      std::string s;
      for (uint32_t g = line.firstGlyph; g < line.firstGlyph + line.glyphCount; ++g) {
        // Uses a character index as a byte index, which holds only while every character is one
        // byte long.
        s += ascii[layout_.glyphs[g].character];
        // Spaces inside the line leave no glyph; put them back from the source for comparison.
        uint32_t c = layout_.glyphs[g].character + 1;
        // After the last glyph nothing is put back, so spaces dropped at a wrap stay out. Within a
        // line, "a b" has glyphs for characters 0 and 2, and character 1 is filled in between
        // them.
        bool lastGlyph = g + 1 == line.firstGlyph + line.glyphCount;
        while (!lastGlyph && c < layout_.glyphs[g + 1].character) s += ascii[c++];
      }
      lines.push_back(s);
    }
    return lines;
  }
  TextLayout layout_;
};

TEST_F(TextLayoutTest, PlacesOneGlyphPerInkedCharacterAsCountGlyphsPredicts) {
  for (std::string_view text : {"Mission 3", "  two  spaces  ", "line\nbreak\n", "tab\there", "caf\xC3\xA9 \xE2\x82\xAC",
                                "\xE4\xB8\xAD?", "\xFF broken", "", "\n"}) {
    TextLayoutOptions wrapped;
    wrapped.maxWidth = 120;
    for (const TextLayoutOptions& options : {TextLayoutOptions{}, wrapped}) {
      // CountGlyphs sees the text but not the options, so wrapping may neither add nor drop a
      // glyph.
      EXPECT_EQ(Lay(text, options).glyphs.size(), CountGlyphs(text)) << text;
    }
  }
}

TEST_F(TextLayoutTest, WrapsAtSpacesWithinTheBoxAndKeepsWordsWhole) {
  std::string text = "Kill invaders as long as you can and keep the King alive";
  TextLayoutOptions options;
  options.size = 40;
  options.maxWidth = 300;
  const TextLayout& layout = Lay(text, options);
  ASSERT_GT(layout.lines.size(), 2u);
  for (const TextLine& line : layout.lines) EXPECT_LE(line.width, options.maxWidth);
  std::string rejoined;
  for (const std::string& line : Lines(text)) {
    EXPECT_NE(line.front(), ' ');
    EXPECT_NE(line.back(), ' ');
    rejoined += (rejoined.empty() ? "" : " ") + line;
  }
  // Joining the lines with single spaces gives back the source, so each wrap used up exactly one
  // space and no word was split.
  EXPECT_EQ(rejoined, text);
  // Each line is full: its next word would not have fitted.
  TextLayoutOptions unbroken = options;
  // A width of 0 turns wrapping off, so the longer text is measured on one line.
  unbroken.maxWidth = 0;
  // Copied into strings first, because the loop below lays out again and overwrites layout_.
  auto lines = Lines(text);
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    // When the next line is a single word, find returns npos and substr takes the whole line.
    std::string longer = lines[i] + " " + lines[i + 1].substr(0, lines[i + 1].find(' '));
    EXPECT_GT(Lay(longer, unbroken).size.x, options.maxWidth) << longer;
  }
}

TEST_F(TextLayoutTest, BreaksAWordWiderThanTheBoxBetweenCharacters) {
  TextLayoutOptions options;
  options.size = 40;
  options.maxWidth = 100;
  const TextLayout& layout = Lay("Resurection", options);
  ASSERT_GT(layout.lines.size(), 1u);
  uint32_t glyphs = 0;
  for (const TextLine& line : layout.lines) {
    EXPECT_LE(line.width, options.maxWidth);
    // Every line has to take at least one glyph, or breaking a long word would make no progress.
    EXPECT_GT(line.glyphCount, 0u);
    glyphs += line.glyphCount;
  }
  // All eleven letters are there: breaking inside a word adds no hyphen and loses nothing.
  EXPECT_EQ(glyphs, 11u);
}

TEST_F(TextLayoutTest, LineBreaksStackLinesOneLineHeightApart) {
  TextLayoutOptions options;
  options.size = 50;
  const TextLayout& layout = Lay("Gold\n\nStars", options);
  ASSERT_EQ(layout.lines.size(), 3u);
  // The empty line between the two breaks has no glyphs but still takes up a full line height.
  EXPECT_EQ(layout.lines[1].glyphCount, 0u);
  float step = layout.lines[0].baseline - layout.lines[1].baseline;
  EXPECT_GT(step, options.size * 0.9f);
  EXPECT_NEAR(layout.lines[1].baseline - layout.lines[2].baseline, step, 1e-3f);
  EXPECT_LT(layout.lines[0].baseline, 0.0f);
  for (const PlacedGlyph& g : layout.glyphs) EXPECT_LE(g.max.y, 0.01f);  // below the box's top edge
  // From the first line's ascent (the box top, y = 0) to the last line's descent.
  float descent = Atlas().Metrics(FontStyle::Regular).descent * options.size / Atlas().BakePixelHeight();
  EXPECT_NEAR(layout.size.y, -layout.lines[2].baseline - descent, 1e-2f);
}

TEST_F(TextLayoutTest, AlignsEachLineInTheBox) {
  std::vector<float> unaligned;
  // A glyph's ink starts a little away from its line's left edge. These offsets are kept so that
  // the check below can add line.left to them.
  for (const TextLine& line : Lay("Wave 12\nBoss").lines) unaligned.push_back(layout_.glyphs[line.firstGlyph].min.x);
  struct Case {
    TextAlign align;
    float box;
    float left, perWidth;  // expected left edge: left + perWidth * line width
  };
  for (const Case& c : {Case{TextAlign::Left, 600, 0, 0}, Case{TextAlign::Center, 600, 300, -0.5f},
                        Case{TextAlign::Right, 600, 600, -1}, Case{TextAlign::Center, 0, 0, -0.5f},
                        Case{TextAlign::Right, 0, 0, -1}}) {
    TextLayoutOptions options;
    options.align = c.align;
    options.maxWidth = c.box;
    const TextLayout& layout = Lay("Wave 12\nBoss", options);
    ASSERT_EQ(layout.lines.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
      const TextLine& line = layout.lines[i];
      EXPECT_NEAR(line.left, c.left + c.perWidth * line.width, 1e-3f);
      EXPECT_NEAR(layout.glyphs[line.firstGlyph].min.x, unaligned[i] + line.left, 1e-3f);
    }
  }
}

TEST_F(TextLayoutTest, TrailingSpacesDoNotWidenALine) {
  float plain = Lay("Score").size.x;
  EXPECT_FLOAT_EQ(Lay("Score   ").size.x, plain);
  // Leading spaces do count, since they push the ink to the right.
  EXPECT_GT(Lay("   Score").size.x, plain);
}

TEST_F(TextLayoutTest, ScalesWithTheFontSizeAndWidensInBold) {
  TextLayoutOptions small, large;
  small.size = 30;
  large.size = 90;
  float w30 = Lay("Daily gift", small).size.x;
  float w90 = Lay("Daily gift", large).size.x;
  EXPECT_NEAR(w90 / w30, 3.0f, 1e-3f);
  EXPECT_GT(Lay("Daily gift", small, FontStyle::Bold).size.x, w30);
}

TEST_F(TextLayoutTest, KeepsEachSpansStyleAndColour) {
  Color gold{1, 0.8f, 0.1f, 1};
  TextSpan spans[] = {{"x ", FontStyle::Regular, Color{}}, {"250", FontStyle::Bold, gold}};
  LayoutText(Atlas(), spans, {}, layout_);
  ASSERT_EQ(layout_.glyphs.size(), 4u);
  EXPECT_EQ(layout_.glyphs[0].color, Color{});
  EXPECT_EQ(layout_.glyphs[1].color, gold);
  // Character indices run on across spans: "x " takes 0 and 1, so the bold text starts at 2. Its
  // space has an index but no glyph, which leaves four glyphs in all.
  EXPECT_EQ(layout_.glyphs[1].character, 2u);
  EXPECT_EQ(layout_.glyphs[1].uvMin, Atlas().GlyphFor(FontStyle::Bold, U'2').uvMin);
  for (size_t i = 1; i < layout_.glyphs.size(); ++i) EXPECT_GT(layout_.glyphs[i].min.x, layout_.glyphs[i - 1].min.x);
}

// The second text is shorter and fits in the storage of the first, so unchanged data pointers mean
// that nothing was reallocated.
TEST_F(TextLayoutTest, RelayingOutReusesItsStorage) {
  TextLayoutOptions options;
  options.maxWidth = 200;
  Lay("A first text that wraps over a few lines", options);
  const PlacedGlyph* glyphs = layout_.glyphs.data();
  const TextLine* lines = layout_.lines.data();
  Lay("Shorter text", options);
  EXPECT_EQ(layout_.glyphs.data(), glyphs);
  EXPECT_EQ(layout_.lines.data(), lines);
}

TEST(Utf8, DecodesValidSequencesAndReplacesMalformedBytesOneAtATime) {
  struct Case {
    std::string bytes;
    std::u32string expected;
  };
  const char32_t R = kReplacementCharacter;
  // A cut-off sequence gives one replacement for each byte read so far, and the 'x' that
  // interrupts it survives. C0 AF is an overlong form and ED A0 80 a surrogate; both are invalid
  // although their bit patterns look complete, so each of their bytes is replaced. FF never occurs
  // in UTF-8.
  for (const Case& c : {Case{"Az", U"Az"}, Case{"\xC3\xA9", U"\u00E9"}, Case{"\xE2\x82\xAC", U"\u20AC"},
                        Case{"\xF0\x9F\x99\x82", U"\U0001F642"}, Case{"\xC3", {R}}, Case{"\xE2\x82x", {R, R, U'x'}},
                        Case{"\xC0\xAF", {R, R}}, Case{"\xED\xA0\x80", {R, R, R}}, Case{"\xFF", {R}}}) {
    std::u32string decoded;
    // The decoder moves i forward itself. It must advance by at least one byte even on malformed
    // input, or this loop would never end.
    for (size_t i = 0; i < c.bytes.size();) decoded += DecodeUtf8(c.bytes, i);
    EXPECT_EQ(decoded, c.expected) << c.bytes;
  }
}

}  // namespace

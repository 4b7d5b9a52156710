/*
 * Bakes one atlas with the default settings, shares it between the tests, and checks its glyph
 * table against its pixels. A glyph lookup gives a texture rectangle in 0..1 coordinates; the
 * helpers scale it back to texels and read the coverage bytes, so a glyph must have been drawn as
 * well as listed. The last test bakes for itself with spoiled settings and looks at the error text
 * instead of an atlas.
 */
#include "engine/render/font_atlas.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using namespace engine;

namespace {

// The first call bakes and later calls reuse the result. If the bake fails, the exception leaves
// the static uninitialised, so the next test that calls this tries again and reports the same
// error.
const FontAtlas& Atlas() {
  static const FontAtlas atlas = [] {
    std::string error;
    auto baked = FontAtlas::Bake(DefaultFontAtlasSettings(), error);
    if (!baked) throw std::runtime_error(error);
    return *baked;
  }();
  return atlas;
}

uint8_t CoverageAt(const FontAtlas& atlas, Vec2 uv) {
  // A coordinate of exactly 1.0 scales to one past the last column: with a width of 512 it gives
  // 512, which the clamp turns into 511.
  int x = std::min(static_cast<int>(uv.x * static_cast<float>(atlas.Width())), atlas.Width() - 1);
  int y = std::min(static_cast<int>(uv.y * static_cast<float>(atlas.Height())), atlas.Height() - 1);
  return atlas.Coverage()[static_cast<size_t>(y * atlas.Width() + x)];
}

// The brightest texel inside a glyph's rectangle: a glyph that was packed has ink there.
uint8_t InkOf(const FontAtlas& atlas, const Glyph& g) {
  // Stays 0 when the rectangle covers no texel, so an empty rectangle fails the ink check too.
  uint8_t best = 0;
  int x0 = static_cast<int>(g.uvMin.x * static_cast<float>(atlas.Width()));
  int x1 = static_cast<int>(g.uvMax.x * static_cast<float>(atlas.Width()));
  int y0 = static_cast<int>(g.uvMin.y * static_cast<float>(atlas.Height()));
  int y1 = static_cast<int>(g.uvMax.y * static_cast<float>(atlas.Height()));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) best = std::max(best, atlas.Coverage()[static_cast<size_t>(y * atlas.Width() + x)]);
  return best;
}

TEST(FontAtlas, BakesBothFacesWithInkForEveryCharacterOfTheRepertoire) {
  const FontAtlas& atlas = Atlas();
  // One byte per texel, as the helpers' y * width + x indexing needs.
  EXPECT_EQ(atlas.Coverage().size(), static_cast<size_t>(atlas.Width()) * static_cast<size_t>(atlas.Height()));
  for (FontStyle style : {FontStyle::Regular, FontStyle::Bold})
    for (char32_t c : {U'A', U'g', U'?', U'é', U'Ü', U'€', U'…', U'★', U'“'}) {
      ASSERT_TRUE(atlas.HasGlyph(style, c)) << static_cast<uint32_t>(c);
      const Glyph& g = atlas.GlyphFor(style, c);
      EXPECT_GT(g.advance, 0.0f);
      EXPECT_GT(InkOf(atlas, g), 128) << static_cast<uint32_t>(c);
      EXPECT_LT(g.offsetMin.y, g.offsetMax.y);  // y down: the top is above the bottom
    }
  // 'g' hangs below the baseline, 'A' stands on it.
  EXPECT_GT(atlas.GlyphFor(FontStyle::Regular, U'g').offsetMax.y, 1.0f);
  // The limit is 1, not 0, so a bottom edge slightly under the baseline still counts as standing
  // on it.
  EXPECT_LE(atlas.GlyphFor(FontStyle::Regular, U'A').offsetMax.y, 1.0f);
}

TEST(FontAtlas, BoldAndRegularAreDifferentFaces) {
  const FontAtlas& atlas = Atlas();
  EXPECT_GT(atlas.GlyphFor(FontStyle::Bold, U'm').advance, atlas.GlyphFor(FontStyle::Regular, U'm').advance);
  // Separate rectangles show that bold has its own drawing and is not the regular glyph with a
  // larger advance.
  EXPECT_NE(atlas.GlyphFor(FontStyle::Bold, U'm').uvMin, atlas.GlyphFor(FontStyle::Regular, U'm').uvMin);
}

TEST(FontAtlas, UnknownCharactersFallBackToTheQuestionMark) {
  const FontAtlas& atlas = Atlas();
  EXPECT_FALSE(atlas.HasGlyph(FontStyle::Regular, U'\u4E2D'));
  EXPECT_EQ(atlas.GlyphFor(FontStyle::Regular, U'\u4E2D').uvMin, atlas.GlyphFor(FontStyle::Regular, U'?').uvMin);
}

TEST(FontAtlas, KernsTheUsualPairsTighter) {
  const FontAtlas& atlas = Atlas();
  EXPECT_LT(atlas.Kerning(FontStyle::Regular, U'A', U'V'), 0.0f);
  EXPECT_EQ(atlas.Kerning(FontStyle::Regular, U'é', U'V'), 0.0f);
}

TEST(FontAtlas, HasASolidTexelForUntexturedQuads) {
  const FontAtlas& atlas = Atlas();
  EXPECT_EQ(CoverageAt(atlas, atlas.SolidUv()), 255);
}

TEST(FontAtlas, RefusesWhatItCannotBakeAndSaysWhy) {
  std::string notAFont = std::string(SKELVANE_BINARY_DIR) + "/not_a_font.ttf";
  // The temporary stream closes at the end of this statement, so the text is on disk before any
  // bake reads it.
  std::ofstream(notAFont) << "plain text, not a font";
  struct Case {
    std::string name;
    FontAtlasSettings settings;
    std::string expected;
  };
  FontAtlasSettings missing = DefaultFontAtlasSettings();
  // Face 0 stays readable here, so the error has to come from the second path.
  missing.facePaths[1] = "/nonexistent/Bold.ttf";
  FontAtlasSettings text = DefaultFontAtlasSettings();
  text.facePaths[0] = notAFont;
  FontAtlasSettings tiny = DefaultFontAtlasSettings();
  tiny.bakePixelHeight = 1;
  FontAtlasSettings huge = DefaultFontAtlasSettings();
  // This height has to pass the height check, because the case expects the packing error and not
  // the one about pixel height.
  huge.bakePixelHeight = 500;
  huge.width = 256;
  for (const Case& c : {Case{"missing file", missing, "cannot read font file '/nonexistent/Bold.ttf'"},
                        Case{"not a font", text, "'" + notAFont + "' is not a TrueType font"},
                        Case{"bad height", tiny, "bake pixel height"},
                        Case{"does not fit", huge, "do not fit"}}) {
    std::string error;
    EXPECT_FALSE(FontAtlas::Bake(c.settings, error).has_value()) << c.name;
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.name << ": " << error;
  }
}

}  // namespace

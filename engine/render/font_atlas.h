#pragma once
// Glyphs of the game's font faces rasterised once, at start-up, into one coverage texture (one byte a
// texel) with stb_truetype. Text of any size is drawn from it by scaling: glyph metrics are kept in
// "bake pixels" (the pixel height the glyphs were rasterised at) and a layout scales them to the size
// it wants. A small block of full coverage lets untextured UI quads share the texture and its draw.
//
// The repertoire is Latin-1 plus the typographic marks the game's texts use (dashes, curly quotes,
// bullet, ellipsis, euro, stars); any other codepoint shows as '?'.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/render_frame.h"

namespace engine {

struct FontAtlasSettings {
  std::string facePaths[kFontStyleCount];  // TrueType files, indexed by FontStyle
  float bakePixelHeight = 64.0f;
  int width = 1024;  // texels; the height grows until every glyph fits
};

// DejaVu Sans and DejaVu Sans Bold, as installed by fonts-dejavu-core.
FontAtlasSettings DefaultFontAtlasSettings();

struct Glyph {
  // Corners of the glyph's quad relative to the pen on the baseline, in bake pixels, y down.
  Vec2 offsetMin, offsetMax;
  // Texture coordinates (0..1) of the quad's top-left and bottom-right; v grows downwards.
  Vec2 uvMin, uvMax;
  float advance = 0;  // bake pixels
};

struct FontMetrics {
  float ascent = 0;   // bake pixels above the baseline
  float descent = 0;  // bake pixels below it (negative)
  float lineGap = 0;  // bake pixels between one line's descent and the next one's ascent
};

class FontAtlas {
 public:
  // Reads the faces and rasterises them. On failure returns nothing and says why (naming the file)
  // in `error`.
  static std::optional<FontAtlas> Bake(const FontAtlasSettings& settings, std::string& error);

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<uint8_t>& Coverage() const { return coverage_; }  // Width() * Height(), top row first
  float BakePixelHeight() const { return bakePixelHeight_; }
  const FontMetrics& Metrics(FontStyle style) const { return Face(style).metrics; }
  // The face's glyph for `codepoint`, or its '?' when the atlas has none.
  const Glyph& GlyphFor(FontStyle style, char32_t codepoint) const;
  bool HasGlyph(FontStyle style, char32_t codepoint) const;
  // Extra advance between two characters of a face, bake pixels (usually negative). Pairs outside
  // printable ASCII get none.
  float Kerning(FontStyle style, char32_t left, char32_t right) const;
  Vec2 SolidUv() const { return solidUv_; }  // a texel of full coverage

 private:
  struct FaceData {
    FontMetrics metrics;
    std::vector<Glyph> glyphs;        // in repertoire order
    int16_t latin1[256];              // glyph index by codepoint below 256, -1 for none
    std::vector<char32_t> others;     // sorted codepoints of 256 and up ...
    std::vector<int16_t> otherGlyph;  // ... and their glyph indices
    std::vector<float> asciiKerning;  // 95 x 95, printable ASCII pairs
    int16_t fallback = 0;
  };
  const FaceData& Face(FontStyle style) const { return faces_[static_cast<int>(style)]; }
  int GlyphIndex(const FaceData& face, char32_t codepoint) const;
  friend class FontAtlasBaker;

  int width_ = 0, height_ = 0;
  float bakePixelHeight_ = 0;
  std::vector<uint8_t> coverage_;
  Vec2 solidUv_;
  FaceData faces_[kFontStyleCount];
};

}  // namespace engine

/*
 * Turns font files into one coverage texture plus per-face tables for glyphs, metrics and kerning,
 * then answers lookups from those tables. Baking loads the faces, packs them at growing heights
 * until they fit, stamps the solid block and builds the tables last, since texture coordinates are
 * divided by the final height. The order of kRepertoire links the stages: packed glyphs carry no
 * codepoint of their own and are matched to one by position.
 */
#include "engine/render/font_atlas.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace engine {
namespace {

struct CodepointRange {
  char32_t first, last;
};
// Keep the ranges ascending and free of overlaps, because GlyphIndex does a binary search over
// codepoints stored in this order. '?' has to stay in, as the fallback glyph is looked up from it.
constexpr CodepointRange kRepertoire[] = {
    {0x20, 0x7E},     {0xA0, 0xFF},     {0x2013, 0x2014}, {0x2018, 0x2019}, {0x201C, 0x201D},
    {0x2022, 0x2022}, {0x2026, 0x2026}, {0x20AC, 0x20AC}, {0x2605, 0x2606},
};
constexpr char32_t kAsciiFirst = 0x20, kAsciiLast = 0x7E;
constexpr int kAsciiCount = kAsciiLast - kAsciiFirst + 1;
// Rows at the top of the atlas kept out of packing; the first texels hold the solid block.
constexpr int kReservedRows = 4;
// Limits the width as well. Bake tries heights of 256, 512, 1024, 2048 and 4096.
constexpr int kMaxHeight = 4096;

// Both ends of a range are included, hence the + 1: 95 + 96 for the first two ranges and 11 for
// the others make 202.
int RepertoireSize() {
  int n = 0;
  for (const CodepointRange& r : kRepertoire) n += static_cast<int>(r.last - r.first + 1);
  return n;
}

// An empty file counts as read, so the caller has to test for it. Reaching the end of the file
// does not set bad(); a read error does.
bool ReadFile(const std::string& path, std::vector<unsigned char>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

}  // namespace

FontAtlasSettings DefaultFontAtlasSettings() {
  FontAtlasSettings settings;
  settings.facePaths[static_cast<int>(FontStyle::Regular)] = SKELVANE_FONT_REGULAR_PATH;
  settings.facePaths[static_cast<int>(FontStyle::Bold)] = SKELVANE_FONT_BOLD_PATH;
  return settings;
}

// Owns the stb_truetype state while baking, so FontAtlas itself keeps only what drawing needs.
class FontAtlasBaker {
 public:
  static std::optional<FontAtlas> Bake(const FontAtlasSettings& settings, std::string& error) {
    if (settings.bakePixelHeight < 4.0f || settings.bakePixelHeight > 512.0f) {
      error = "font atlas: bake pixel height must be between 4 and 512";
      return std::nullopt;
    }
    if (settings.width < 64 || settings.width > kMaxHeight) {
      error = "font atlas: width must be between 64 and 4096 texels";
      return std::nullopt;
    }
    // Each stbtt_fontinfo points into its file's bytes, so `files` must stay alive and unchanged
    // until BuildFace has run.
    std::vector<unsigned char> files[kFontStyleCount];
    stbtt_fontinfo infos[kFontStyleCount];
    for (int f = 0; f < kFontStyleCount; ++f) {
      const std::string& path = settings.facePaths[f];
      if (!ReadFile(path, files[f]) || files[f].empty()) {
        error = "font atlas: cannot read font file '" + path + "'";
        return std::nullopt;
      }
      // Index 0 picks the first font of a collection; Pack passes the same index, so metrics and
      // bitmaps come from the same face.
      int offset = stbtt_GetFontOffsetForIndex(files[f].data(), 0);
      if (offset < 0 || !stbtt_InitFont(&infos[f], files[f].data(), offset)) {
        error = "font atlas: '" + path + "' is not a TrueType font";
        return std::nullopt;
      }
    }

    const int glyphCount = RepertoireSize();
    std::vector<stbtt_packedchar> packed[kFontStyleCount];
    // Sized before packing because Pack hands stb_truetype raw pointers into these arrays.
    for (auto& p : packed) p.resize(static_cast<size_t>(glyphCount));

    FontAtlas atlas;
    atlas.width_ = settings.width;
    atlas.bakePixelHeight_ = settings.bakePixelHeight;
    bool fitted = false;
    // Every attempt starts again from a zeroed texture, so nothing of a failed, partly filled one
    // remains.
    for (int height = 256; height <= kMaxHeight && !fitted; height *= 2) {
      atlas.height_ = height;
      atlas.coverage_.assign(static_cast<size_t>(settings.width) * static_cast<size_t>(height), 0);
      fitted = Pack(settings, files, packed, atlas);
    }
    if (!fitted) {
      error = "font atlas: the glyphs do not fit in " + std::to_string(settings.width) + " x " +
              std::to_string(kMaxHeight) + " texels; lower the bake pixel height";
      return std::nullopt;
    }

    // Stamped after packing, since each attempt clears the texture. The UV is the corner shared by
    // the middle four texels of the 4 x 4 block, so bilinear filtering there still reads full
    // coverage.
    for (int y = 0; y < kReservedRows; ++y)
      for (int x = 0; x < kReservedRows; ++x) atlas.coverage_[static_cast<size_t>(y * atlas.width_ + x)] = 255;
    atlas.solidUv_ = {2.0f / static_cast<float>(atlas.width_), 2.0f / static_cast<float>(atlas.height_)};

    for (int f = 0; f < kFontStyleCount; ++f) BuildFace(infos[f], packed[f], settings.bakePixelHeight, atlas, atlas.faces_[f]);
    return atlas;
  }

 private:
  // Packs all faces into the area below the reserved rows, so the resulting y coordinates are
  // relative to that area and BuildFace adds kReservedRows back. One texel of padding separates
  // neighbouring glyphs.
  static bool Pack(const FontAtlasSettings& settings, std::vector<unsigned char> (&files)[kFontStyleCount],
                   std::vector<stbtt_packedchar> (&packed)[kFontStyleCount], FontAtlas& atlas) {
    stbtt_pack_context context;
    unsigned char* region = atlas.coverage_.data() + static_cast<size_t>(kReservedRows * atlas.width_);
    if (!stbtt_PackBegin(&context, region, atlas.width_, atlas.height_ - kReservedRows, atlas.width_, 1, nullptr))
      return false;
    bool ok = true;
    for (int f = 0; f < kFontStyleCount && ok; ++f) {
      std::vector<stbtt_pack_range> ranges;
      int first = 0;
      for (const CodepointRange& r : kRepertoire) {
        stbtt_pack_range range{};
        range.font_size = settings.bakePixelHeight;
        range.first_unicode_codepoint_in_range = static_cast<int>(r.first);
        range.num_chars = static_cast<int>(r.last - r.first + 1);
        // `first` is the range's position within the whole repertoire: 0xA0 starts at entry 95 and
        // 0x2013 at entry 191.
        range.chardata_for_range = packed[f].data() + first;
        first += range.num_chars;
        ranges.push_back(range);
      }
      ok = stbtt_PackFontRanges(&context, files[f].data(), 0, ranges.data(), static_cast<int>(ranges.size())) != 0;
    }
    // Also reached when a face did not fit, because it releases what PackBegin allocated.
    stbtt_PackEnd(&context);
    return ok;
  }

  // Fills one face's tables from its packed glyphs. The metrics and kerning come in font units,
  // and `scale` brings them to the same bake pixels as the packed offsets and advances.
  static void BuildFace(const stbtt_fontinfo& info, const std::vector<stbtt_packedchar>& packed, float pixelHeight,
                        const FontAtlas& atlas, FontAtlas::FaceData& face) {
    float scale = stbtt_ScaleForPixelHeight(&info, pixelHeight);
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    face.metrics = {static_cast<float>(ascent) * scale, static_cast<float>(descent) * scale,
                    static_cast<float>(lineGap) * scale};

    const float w = static_cast<float>(atlas.width_), h = static_cast<float>(atlas.height_);
    std::fill(std::begin(face.latin1), std::end(face.latin1), int16_t{-1});
    face.glyphs.clear();
    face.others.clear();
    face.otherGlyph.clear();
    size_t i = 0;
    // Walks the ranges exactly as Pack laid them out, with `i` running on across ranges; a
    // different order would give glyphs the wrong codepoints.
    for (const CodepointRange& r : kRepertoire)
      for (char32_t cp = r.first; cp <= r.last; ++cp, ++i) {
        const stbtt_packedchar& p = packed[i];
        Glyph g;
        g.offsetMin = {p.xoff, p.yoff};
        g.offsetMax = {p.xoff2, p.yoff2};
        // A glyph packed at y0 = 10 in a texture 512 high starts at v = 14 / 512.
        g.uvMin = {static_cast<float>(p.x0) / w, static_cast<float>(p.y0 + kReservedRows) / h};
        g.uvMax = {static_cast<float>(p.x1) / w, static_cast<float>(p.y1 + kReservedRows) / h};
        g.advance = p.xadvance;
        auto index = static_cast<int16_t>(face.glyphs.size());
        face.glyphs.push_back(g);
        if (cp < 256) {
          face.latin1[cp] = index;
        } else {
          face.others.push_back(cp);  // the repertoire is in ascending order
          face.otherGlyph.push_back(index);
        }
      }
    face.fallback = face.latin1[static_cast<unsigned char>('?')];

    // Computed now because the font data is gone once Bake returns. Rows are the left character:
    // 'A' then 'V' is entry 33 * 95 + 54 = 3189.
    face.asciiKerning.assign(static_cast<size_t>(kAsciiCount * kAsciiCount), 0.0f);
    for (int a = 0; a < kAsciiCount; ++a) {
      int glyphA = stbtt_FindGlyphIndex(&info, static_cast<int>(kAsciiFirst) + a);
      for (int b = 0; b < kAsciiCount; ++b) {
        int glyphB = stbtt_FindGlyphIndex(&info, static_cast<int>(kAsciiFirst) + b);
        face.asciiKerning[static_cast<size_t>(a * kAsciiCount + b)] =
            static_cast<float>(stbtt_GetGlyphKernAdvance(&info, glyphA, glyphB)) * scale;
      }
    }
  }
};

std::optional<FontAtlas> FontAtlas::Bake(const FontAtlasSettings& settings, std::string& error) {
  return FontAtlasBaker::Bake(settings, error);
}

// Returns -1 for a codepoint without a glyph. lower_bound gives the first entry not below the
// codepoint, so equality must be checked too: 0x2015 lands on 0x2018 and is refused.
int FontAtlas::GlyphIndex(const FaceData& face, char32_t codepoint) const {
  if (codepoint < 256) return face.latin1[codepoint];
  auto it = std::lower_bound(face.others.begin(), face.others.end(), codepoint);
  if (it == face.others.end() || *it != codepoint) return -1;
  return face.otherGlyph[static_cast<size_t>(it - face.others.begin())];
}

bool FontAtlas::HasGlyph(FontStyle style, char32_t codepoint) const { return GlyphIndex(Face(style), codepoint) >= 0; }

// The reference points into this atlas's own glyph array, so it must not outlive the atlas.
const Glyph& FontAtlas::GlyphFor(FontStyle style, char32_t codepoint) const {
  const FaceData& face = Face(style);
  int index = GlyphIndex(face, codepoint);
  return face.glyphs[static_cast<size_t>(index >= 0 ? index : face.fallback)];
}

// The range test comes before the subtraction, which is unsigned and would wrap for codepoints
// below 0x20.
float FontAtlas::Kerning(FontStyle style, char32_t left, char32_t right) const {
  if (left < kAsciiFirst || left > kAsciiLast || right < kAsciiFirst || right > kAsciiLast) return 0.0f;
  return Face(style).asciiKerning[static_cast<size_t>((left - kAsciiFirst) * kAsciiCount + (right - kAsciiFirst))];
}

}  // namespace engine

/*
 * Flattens the spans into one character array, then goes over it line by line: a measuring scan
 * finds where the line ends, and a second scan places its glyphs from x = 0. Both scans use the
 * same advance and kerning, so the break decision agrees with the placement. Alignment comes last,
 * as a shift of finished lines.
 */
#include "engine/render/text_layout.h"

#include <algorithm>

#include "engine/render/utf8.h"

namespace engine {

bool IsBlank(char32_t c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r' || c == 0xA0; }

uint32_t CountGlyphs(std::string_view utf8) {
  uint32_t count = 0;
  for (size_t i = 0; i < utf8.size();)
    if (!IsBlank(DecodeUtf8(utf8, i))) ++count;
  return count;
}

namespace {

constexpr char32_t kInlineSprite = 0xFFFC;  // the object replacement character stands in for a sprite

// A no-break space may hang past the width like other spaces, but it is left out of
// IsBreakableSpace so that no line is split at it.
bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0xA0; }
bool IsBreakableSpace(char32_t c) { return c == ' ' || c == '\t'; }

}  // namespace

void LayoutText(const FontAtlas& atlas, std::span<const TextSpan> spans, const TextLayoutOptions& options,
                TextLayout& out) {
  out.glyphs.clear();
  out.lines.clear();
  out.size = {};
  auto& chars = out.characters_;
  chars.clear();
  for (const TextSpan& span : spans) {
    if (span.sprite >= 0) {
      chars.push_back({kInlineSprite, span.style, span.color, span.sprite, span.spriteWidth});
      continue;
    }
    for (size_t i = 0; i < span.text.size();) chars.push_back({DecodeUtf8(span.text, i), span.style, span.color, -1, 0});
  }
  if (chars.empty()) return;

  const float scale = options.size / atlas.BakePixelHeight();
  // The regular style's metrics set the spacing for every line, so bold spans do not change the
  // line height.
  const FontMetrics& metrics = atlas.Metrics(FontStyle::Regular);
  const float lineHeight = (metrics.ascent - metrics.descent + metrics.lineGap) * scale * options.lineSpacing;
  const size_t n = chars.size();

  // A tab is as wide as a space and a carriage return has no width; neither is in the atlas.
  auto advance = [&](size_t i) {
    char32_t c = chars[i].codepoint;
    if (chars[i].sprite >= 0) return chars[i].spriteWidth * options.size;
    if (c == '\r') return 0.0f;
    return atlas.GlyphFor(chars[i].style, c == '\t' ? U' ' : c).advance * scale;
  };
  // Needs i of at least 1. Pairs that mix styles or touch a sprite are not kerned.
  auto kerning = [&](size_t i) {
    if (chars[i - 1].style != chars[i].style || chars[i - 1].sprite >= 0 || chars[i].sprite >= 0) return 0.0f;
    return atlas.Kerning(chars[i].style, chars[i - 1].codepoint, chars[i].codepoint) * scale;
  };

  size_t lineStart = 0;
  float baseline = -metrics.ascent * scale;
  while (true) {
    // Find where this line ends ([lineStart, end)) and where the next begins.
    size_t end = n, next = n;
    // Stays true only when the scan reaches the end of the text. A final newline clears it, so the
    // text then ends with an empty line that counts towards the height.
    bool last = true;
    float x = 0;
    size_t lastSpace = n;
    for (size_t j = lineStart; j < n; ++j) {
      char32_t c = chars[j].codepoint;
      if (c == '\n') {
        end = j;
        next = j + 1;
        last = false;
        break;
      }
      float step = (j > lineStart ? kerning(j) : 0.0f) + advance(j);
      // Requiring j > lineStart keeps at least one character on each line, even one wider than the
      // box; otherwise the loop would never advance.
      if (options.maxWidth > 0 && !IsSpace(c) && j > lineStart && x + step > options.maxWidth) {
        if (lastSpace != n) {
          // With characters 10 wide and a width of 35, "aa bb" overflows at the first b (30 + 10),
          // so the line ends at index 2 and the next starts at 3.
          end = lastSpace;
          next = lastSpace;
          while (next < n && IsBreakableSpace(chars[next].codepoint)) ++next;
        } else {
          end = j;
          next = j;
        }
        last = false;
        break;
      }
      if (IsBreakableSpace(c)) lastSpace = j;
      x += step;
    }

    // Place the line's glyphs.
    TextLine line;
    line.firstGlyph = static_cast<uint32_t>(out.glyphs.size());
    line.baseline = baseline;
    float pen = 0, inkedWidth = 0;
    for (size_t j = lineStart; j < end; ++j) {
      if (j > lineStart) pen += kerning(j);
      const TextLayout::Character& ch = chars[j];
      if (ch.sprite >= 0) {
        PlacedGlyph placed;
        placed.min = {pen, baseline + metrics.descent * scale};
        placed.max = {pen + advance(j), baseline + metrics.ascent * scale};
        placed.color = ch.color;
        // Counts across all spans, with an inline sprite taking one index.
        placed.character = static_cast<uint32_t>(j);
        placed.sprite = ch.sprite;
        out.glyphs.push_back(placed);
      } else if (!IsBlank(ch.codepoint)) {
        const Glyph& g = atlas.GlyphFor(ch.style, ch.codepoint);
        PlacedGlyph placed;
        // Glyph offsets run downwards from the baseline while the layout has y up, so the bottom
        // edge comes from offsetMax.y and the top from offsetMin.y.
        placed.min = {pen + g.offsetMin.x * scale, baseline - g.offsetMax.y * scale};
        placed.max = {pen + g.offsetMax.x * scale, baseline - g.offsetMin.y * scale};
        placed.uvMin = g.uvMin;
        placed.uvMax = g.uvMax;
        placed.color = ch.color;
        placed.character = static_cast<uint32_t>(j);
        out.glyphs.push_back(placed);
      }
      pen += advance(j);
      // The pen moves over spaces but the width is taken only after ink, so inner spaces count
      // once a later glyph follows them.
      if (!IsSpace(ch.codepoint) && ch.codepoint != '\r') inkedWidth = pen;
    }
    line.glyphCount = static_cast<uint32_t>(out.glyphs.size()) - line.firstGlyph;
    line.width = inkedWidth;
    out.lines.push_back(line);
    out.size.x = std::max(out.size.x, inkedWidth);

    if (last) break;
    lineStart = next;
    baseline -= lineHeight;
  }
  // Three lines at a line height of 50 with 45 from ascent to descent give 2 * 50 + 45 = 145.
  out.size.y = static_cast<float>(out.lines.size() - 1) * lineHeight + (metrics.ascent - metrics.descent) * scale;

  // Alignment shifts whole lines once their widths are known.
  for (TextLine& line : out.lines) {
    float box = options.maxWidth > 0 ? options.maxWidth : 0.0f;
    line.left = options.align == TextAlign::Left     ? 0.0f
                : options.align == TextAlign::Center ? (box - line.width) * 0.5f
                                                     : box - line.width;
    if (line.left == 0.0f) continue;
    for (uint32_t g = line.firstGlyph; g < line.firstGlyph + line.glyphCount; ++g) {
      out.glyphs[g].min.x += line.left;
      out.glyphs[g].max.x += line.left;
    }
  }
}

}  // namespace engine

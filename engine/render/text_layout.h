#pragma once
// Lays text out in lines from a font atlas, without a device: where each glyph goes, how wide each
// line is and how large the whole block is. The UI measures with it and the renderer draws with it,
// so what is measured is what is drawn.
//
// Coordinates are reference pixels relative to the top-left corner of the text box, y up (so every
// glyph has y <= 0). Lines break at '\n' and, when a maximum width is given, at the last space that
// keeps the line within it; a word wider than the box is broken between characters. Spaces at a line
// break are dropped and trailing spaces do not count towards a line's width.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/font_atlas.h"
#include "engine/render/render_frame.h"

namespace engine {

// A stretch of text in one style and colour; a rich-text parser turns markup into a list of these.
// A span with a sprite is one inline picture instead (its text is ignored): a square box from the
// font's descent to its ascent, `spriteWidth` font sizes wide, laid out and wrapped like a character.
struct TextSpan {
  std::string_view text;  // UTF-8
  FontStyle style = FontStyle::Regular;
  Color color;
  int sprite = -1;           // >= 0: the caller's number for an inline sprite
  float spriteWidth = 1.0f;  // advance of the sprite, in font sizes
};

struct TextLayoutOptions {
  float size = 48.0f;      // font pixel height, reference pixels
  float maxWidth = 0.0f;   // reference pixels; 0 lays every line out unbroken
  TextAlign align = TextAlign::Left;  // within maxWidth, or about x = 0 when there is none
  float lineSpacing = 1.0f;  // multiple of the font's own line height
};

struct PlacedGlyph {
  Vec2 min, max;       // bottom-left and top-right corners
  Vec2 uvMin, uvMax;   // atlas coordinates of the top-left and bottom-right corners
  Color color;
  uint32_t character = 0;  // index of its codepoint in the whole text, counting spaces and breaks
  int sprite = -1;         // an inline sprite's number (its uv fields are then unset), or -1
};

struct TextLine {
  uint32_t firstGlyph = 0, glyphCount = 0;
  float left = 0;      // x where the line starts after alignment
  float width = 0;     // advance width, trailing spaces excluded
  float baseline = 0;  // y of the baseline (negative)
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;  // every character that leaves ink, in text order
  std::vector<TextLine> lines;
  Vec2 size;  // widest line, and height from the first line's ascent to the last line's descent

 private:
  friend void LayoutText(const FontAtlas&, std::span<const TextSpan>, const TextLayoutOptions&, TextLayout&);
  struct Character {
    char32_t codepoint;
    FontStyle style;
    Color color;
    int sprite;
    float spriteWidth;
  };
  std::vector<Character> characters_;  // scratch, kept to avoid allocating per layout
};

// Replaces `out` with the layout of the spans; allocates only while `out` grows.
void LayoutText(const FontAtlas& atlas, std::span<const TextSpan> spans, const TextLayoutOptions& options,
                TextLayout& out);

// Characters that leave no ink (spaces, no-break spaces, tabs, line breaks) get no glyph.
bool IsBlank(char32_t codepoint);
// How many glyphs LayoutText would place for this text, without a font.
uint32_t CountGlyphs(std::string_view utf8);

}  // namespace engine

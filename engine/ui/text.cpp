/*
 * Turns a label's string into quads in stages: the string into runs, runs into spans, spans into
 * placed glyphs, and glyphs into mesh rectangles. All but the last happen in Ensure, which keeps
 * its results in mutable members, so the const methods that read them call it first. One layout is
 * kept at a time, so asking for another width replaces it.
 */
#include "engine/ui/text.h"

#include "engine/core/context.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/font_atlas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_catalogue.h"
#include "engine/ui/text_table.h"
#include "engine/ui/ui_mesh.h"

namespace engine {
namespace {

const FontAtlas*& Font() {
  static InContext<const FontAtlas*> font{nullptr};
  return font();
}

Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

void Text::SetFont(const FontAtlas* font) { Font() = font; }

// No flag is raised for a change: Ensure notices it by comparing with the string it last used.
void Text::SetText(std::string_view text) {
  if (text_ != text) text_.assign(text);
}

void Text::OnCreate() {
  if (!key.empty())
    if (const TextTable* table = TextTable::Current()) text_ = table->Get(key);
}

const std::string& Text::ParsedText() const {
  // The parse does not depend on the width, so the last width is asked for again to keep the
  // layout; a negative one means that none was made yet.
  Ensure(madeWidth_ < 0 ? 0.0f : madeWidth_);
  return parsed_;
}

int Text::CharacterCount() const {
  Ensure(madeWidth_ < 0 ? 0.0f : madeWidth_);
  int count = 0;
  for (const RichTextRun& run : runs_) {
    if (run.sprite >= 0) {
      ++count;
      continue;
    }
    // Continuation bytes have the form 10xxxxxx and are passed over, so a letter stored as C3 A9
    // counts once.
    for (uint32_t i = run.offset; i < run.offset + run.length; ++i)
      if ((static_cast<unsigned char>(parsed_[i]) & 0xC0) != 0x80) ++count;  // UTF-8 lead bytes
  }
  return count;
}

void Text::Ensure(float width) const {
  if (valid_ && madeFrom_ == text_ && madeWidth_ == width && madeSize_ == fontSize && madeColor_ == color &&
      madeBold_ == bold && madeRich_ == richText && madeWrap_ == wrap && madeAlignment_ == alignment &&
      madeSpacing_ == lineSpacing)
    return;
  valid_ = true;
  madeFrom_ = text_;
  madeWidth_ = width;
  madeSize_ = fontSize;
  madeColor_ = color;
  madeBold_ = bold;
  madeRich_ = richText;
  madeWrap_ = wrap;
  madeAlignment_ = alignment;
  madeSpacing_ = lineSpacing;

  const FontStyle style = bold ? FontStyle::Bold : FontStyle::Regular;
  const SpriteCatalogue* sprites = SpriteCatalogue::Current();
  int sheet = 0;
  while (sprites && sprites->TextSprite(sheet)) ++sheet;
  if (richText) {
    ParseRichText(text_, color, style, sheet, parsed_, runs_);
  } else {
    parsed_ = text_;
    // Without rich text one run covers the whole string, tags included, and -1 marks it as no
    // sprite.
    runs_.assign(1, RichTextRun{0, static_cast<uint32_t>(parsed_.size()), style, color, -1});
  }
  spans_.clear();
  for (const RichTextRun& run : runs_) {
    // The spans are views into parsed_, which must stay untouched until the layout has used them.
    TextSpan span{std::string_view(parsed_).substr(run.offset, run.length), run.style, run.color, run.sprite, 1.0f};
    // The width for a height of one: a sprite of 96 by 48 gives 2.
    if (run.sprite >= 0)
      if (const SpriteInfo* info = sprites->TextSprite(run.sprite); info && info->size.y > 0)
        span.spriteWidth = info->size.x / info->size.y;
    spans_.push_back(span);
  }
  // Emptied before the font is tested, so that without one no earlier glyphs remain.
  layout_.glyphs.clear();
  layout_.lines.clear();
  layout_.size = {};
  if (!Font()) return;
  TextLayoutOptions options;
  options.size = fontSize;
  options.lineSpacing = lineSpacing;
  const float share = HorizontalShare(alignment);
  options.maxWidth = wrap ? width : 0.0f;
  options.align = !wrap ? TextAlign::Left : share == 0 ? TextAlign::Left : share == 1 ? TextAlign::Right : TextAlign::Center;
  LayoutText(*Font(), spans_, options, layout_);
  // Unwrapped text was laid out from the left without a limit, so its lines are moved here. In a
  // width of 200, a centred line of 120 goes right by 40, and a right-aligned line of 220 goes
  // left by 20 and overhangs. Width 0 only measures, with no box to align in.
  if (!wrap && width > 0)
    for (const TextLine& line : layout_.lines) {
      const float shift = (width - line.width) * share;
      for (uint32_t g = line.firstGlyph; g < line.firstGlyph + line.glyphCount; ++g) {
        layout_.glyphs[g].min.x += shift;
        layout_.glyphs[g].max.x += shift;
      }
    }
}

Vec2 Text::PreferredSize(float width) const {
  // Unbroken for the width it wants; within `width` for the height it then needs.
  Ensure(0);
  // Read before the second Ensure, which overwrites the layout.
  const float unbroken = layout_.size.x;
  if (width > 0 && wrap) Ensure(width);
  return {unbroken, layout_.size.y};
}

void Text::Populate(UiMesh& mesh, const Rect& rect) {
  const RectTransform* rt = gameObject().GetComponent<RectTransform>();
  const Rect local = rt ? rt->LocalRect() : rect;
  Ensure(local.Width());
  if (layout_.glyphs.empty()) return;
  // The layout is in the object's own units and `rect` is where it is drawn: 200 laid out and 300
  // drawn give 1.5. An empty side takes 1, which avoids a division by zero.
  const Vec2 scale{local.Width() > 0 ? rect.Width() / local.Width() : 1.0f,
                   local.Height() > 0 ? rect.Height() / local.Height() : 1.0f};
  // The free height left above the text: a block of 40 in a height of 100 starts 30 down when
  // placed in the middle. A block taller than the box gives a negative value there and sticks out
  // at both ends.
  const float top = (local.Height() - layout_.size.y) * VerticalShare(alignment);
  const Vec2 origin{rect.min.x, rect.max.y - top * scale.y};
  const SpriteCatalogue* sprites = SpriteCatalogue::Current();
  const size_t visible = maxVisibleCharacters < 0 ? SIZE_MAX : static_cast<size_t>(maxVisibleCharacters);
  for (const PlacedGlyph& g : layout_.glyphs) {
    // Only the quad is dropped. The layout has already placed every glyph, so raising the limit
    // step by step reveals a text without moving what is shown.
    if (g.character >= visible) continue;
    const Rect at{{origin.x + g.min.x * scale.x, origin.y + g.min.y * scale.y},
                  {origin.x + g.max.x * scale.x, origin.y + g.max.y * scale.y}};
    Color bottom = g.color, topColor = g.color;
    if (useGradient) {
      // Each glyph shaded over its own height, as lettering on a banner is.
      bottom = Times(bottom, gradientBottom);
      topColor = Times(topColor, gradientTop);
    }
    if (g.sprite >= 0) {
      const SpriteInfo* info = sprites ? sprites->TextSprite(g.sprite) : nullptr;
      const ResolvedSprite s = mesh.Sprite(info ? std::string_view(info->name) : std::string_view());
      // A picture keeps its own colours; the text's alpha still fades it.
      mesh.AddRect(at, s.uvMin, s.uvMax, Color{1, 1, 1, bottom.a}, Color{1, 1, 1, topColor.a}, s.page);
      continue;
    }
    mesh.AddRect(at, g.uvMin, g.uvMax, bottom, topColor, UiPage::Font);
  }
}

}  // namespace engine

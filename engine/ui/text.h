#pragma once
// ===== UI text ===================================================================================
// A label: rich text (rich_text.h) laid out in its rectangle from the font atlas, `FontSize` reference
// pixels high, placed at `Alignment`, wrapped at the rectangle's width unless `Wrap` is false, and cut
// after `MaxVisibleCharacters` characters (-1: all; tags do not count, a sprite counts one). Its
// colour tints every glyph that no colour tag names; with `UseGradient` each glyph is also shaded from
// `GradientTop` to `GradientBottom`. Inline sprites come from the sprite catalogue's text sheet.
//   {"type": "Text", "Key": "PlayButton", "FontSize": 64, "Alignment": "MiddleCenter", "Bold": true}
//   {"type": "Text", "Text": "<sprite=3> 120", "Color": "#FFD54A"}
// `Key` names a text of the text table (text_table.h); it replaces `Text` when the label is created.
//
// The laid-out glyphs are kept until the text, its size, style, alignment or width change, so an
// unchanged label costs a copy of its quads and no allocation. The font atlas is the one set for the
// run (SetFont); without one a label draws and measures nothing.
// =================================================================================================
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/text_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text_anchor.h"

namespace engine {

class FontAtlas;

class Text : public Graphic {
 public:
  float fontSize = 48;  // reference pixels
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  bool bold = false;
  bool richText = true;
  int maxVisibleCharacters = -1;
  float lineSpacing = 1.0f;
  bool useGradient = false;
  Color gradientTop{1, 1, 1, 1}, gradientBottom{1, 1, 1, 1};
  std::string key;  // of the text table; empty: `Text` as written

  const std::string& text() const { return text_; }
  void SetText(std::string_view text);
  // The text as shown: tags removed (inline sprites leave nothing).
  const std::string& ParsedText() const;
  // Characters after parsing, each sprite one: what MaxVisibleCharacters counts.
  int CharacterCount() const;

  void OnCreate() override;
  void Populate(UiMesh& mesh, const Rect& rect) override;
  Vec2 PreferredSize(float width) const override;

  static void SetFont(const FontAtlas* font);

 private:
  friend void RegisterUiTypes(class TypeRegistry&);
  // Lays the text out for a box `width` wide (0: unbroken), unless the last layout still holds.
  void Ensure(float width) const;

  std::string text_;
  // The cache, valid while what it was made from is unchanged.
  mutable bool valid_ = false;
  mutable std::string madeFrom_;
  mutable float madeWidth_ = -1, madeSize_ = 0, madeSpacing_ = 0;
  mutable Color madeColor_;
  mutable bool madeBold_ = false, madeRich_ = true, madeWrap_ = true;
  mutable TextAnchor madeAlignment_ = TextAnchor::UpperLeft;
  mutable std::string parsed_;
  mutable std::vector<RichTextRun> runs_;
  mutable std::vector<TextSpan> spans_;
  mutable TextLayout layout_;
};

}  // namespace engine

#pragma once
// Where graphics put their quads while a canvas is built: the frame's UI vertex stream, with what the
// walk down the tree has gathered (the canvas groups' alpha, the masks' clip rectangle, a shadow's
// offset and colour). Masks clip on the CPU, so a scrolled list stays in the canvas's one draw: a quad
// wholly outside is dropped, one across the edge is cut and its atlas coordinates cut with it.
//
// Units: reference pixels on the canvas. Appends only; allocates only while the stream grows.
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/render_frame.h"
#include "engine/render/sprite_atlas.h"
#include "engine/ui/rect.h"

namespace engine {

class FontAtlas;
class SpriteCatalogue;

// A sprite as a graphic draws it: where it is in which atlas, its size and nine-slice borders.
struct ResolvedSprite {
  Vec2 uvMin, uvMax;  // top-left and bottom-right atlas coordinates
  UiPage page = UiPage::Sprites;
  Vec2 size;      // pixels
  Vec4 border;    // left, bottom, right, top pixels
};

struct UiDrawState {
  float alpha = 1;  // product of the canvas groups above
  bool clipped = false;
  Rect clip;        // with `clipped`: what the masks above leave visible
  Vec2 offset;      // added to every position (a drop shadow)
  bool overrideColor = false;
  Color color;      // with `overrideColor`: replaces every vertex colour but keeps its alpha share
  Color tint{1, 1, 1, 1};  // multiplies every vertex colour
};

class UiMesh {
 public:
  // Any of the atlases and the catalogue may be null (headless): sprites then sample white.
  UiMesh(std::vector<UiVertex>& out, const SpriteAtlas* sprites, const SpriteCatalogue* catalogue,
         const FontAtlas* font)
      : out_(out), sprites_(sprites), catalogue_(catalogue), font_(font) {}

  UiDrawState state;

  // An axis-aligned quad; uvTopLeft and uvBottomRight map onto its top-left and bottom-right corners.
  void AddRect(const Rect& rect, Vec2 uvTopLeft, Vec2 uvBottomRight, Color color, UiPage page) {
    AddRect(rect, uvTopLeft, uvBottomRight, color, color, page);
  }
  // The same with a colour for its bottom edge and one for its top, blended between.
  void AddRect(const Rect& rect, Vec2 uvTopLeft, Vec2 uvBottomRight, Color bottom, Color top, UiPage page);
  // A convex polygon (at most 8 corners, counter-clockwise or clockwise) with an atlas coordinate each,
  // drawn as a fan of quads; clipped like the rest.
  void AddPolygon(std::span<const Vec2> corners, std::span<const Vec2> uvs, Color color, UiPage page);

  // The named sprite, or a white texel of its size 0 when the name is empty or not in the atlas.
  ResolvedSprite Sprite(std::string_view name) const;
  const FontAtlas* Font() const { return font_; }
  size_t VertexCount() const { return out_.size(); }

 private:
  void Emit(Vec2 p, Vec2 uv, Color c, UiPage page);
  std::vector<UiVertex>& out_;
  const SpriteAtlas* sprites_;
  const SpriteCatalogue* catalogue_;
  const FontAtlas* font_;
};

}  // namespace engine

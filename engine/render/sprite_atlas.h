#pragma once
// The interface's sprites packed into one RGBA image, so that every sprite of every canvas is read from
// one texture and a canvas draws in one call. Sprites arrive already rasterised (PNG files made from
// the vector sources at build time); packing only places them, in rows, each with a margin of its own
// edge pixels repeated so that filtering never reads a neighbour.
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/image.h"

namespace engine {

struct SpriteSource {
  std::string name;
  PixelImage pixels;
};

struct SpriteFrame {
  Vec2 uvMin, uvMax;  // atlas coordinates of the top-left and bottom-right corners (0..1, v down)
  Vec2 size;          // pixels
};

class SpriteAtlas {
 public:
  // Packs the sprites into an image `width` texels wide, as tall as they need (a power of two).
  static SpriteAtlas Pack(std::span<const SpriteSource> sprites, int width = 2048);

  const PixelImage& Pixels() const { return pixels_; }
  // Null when the atlas has no sprite of that name.
  const SpriteFrame* Find(std::string_view name) const;
  // A texel of opaque white, for solid fills drawn from this page.
  Vec2 WhiteUv() const { return whiteUv_; }

 private:
  PixelImage pixels_;
  std::unordered_map<std::string, SpriteFrame> frames_;
  Vec2 whiteUv_;
};

}  // namespace engine

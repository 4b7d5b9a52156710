/*
 * Packs sprites in two passes over one image. The first walks them tallest first and assigns
 * positions in rows; the second goes in the caller's order, copies the pixels and records each
 * frame under its name. The image is allocated between the two, because its height is known only
 * once the last row is placed.
 */
#include "engine/render/sprite_atlas.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

constexpr int kMargin = 2;      // repeated edge texels around each sprite
constexpr int kWhiteBlock = 4;  // opaque texels at the top-left corner

// Left and top are where the sprite itself starts; the margin is written outside them, so the
// caller must leave kMargin texels free on every side. Clamping the source coordinates is what
// repeats the edge.
void CopyWithMargin(const PixelImage& from, PixelImage& to, int left, int top) {
  for (int y = -kMargin; y < from.height + kMargin; ++y)
    for (int x = -kMargin; x < from.width + kMargin; ++x) {
      const int sx = std::clamp(x, 0, from.width - 1), sy = std::clamp(y, 0, from.height - 1);
      const uint8_t* src = &from.rgba[(static_cast<size_t>(sy) * static_cast<size_t>(from.width) + static_cast<size_t>(sx)) * 4];
      uint8_t* dst = &to.rgba[(static_cast<size_t>(top + y) * static_cast<size_t>(to.width) + static_cast<size_t>(left + x)) * 4];
      std::copy_n(src, 4, dst);
    }
}

}  // namespace

SpriteAtlas SpriteAtlas::Pack(std::span<const SpriteSource> sprites, int width) {
  // Tallest first keeps the rows tight.
  std::vector<size_t> order(sprites.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return sprites[a].pixels.height > sprites[b].pixels.height; });

  struct Placement {
    int x, y;
  };
  std::vector<Placement> placed(sprites.size());
  // The first sprite starts at x = 6: texels 0 to 3 are the white block and 4 to 5 its own margin.
  // The row height starts at the block's, so a row of tiny sprites cannot let the next one overlap
  // it.
  int x = kWhiteBlock + kMargin, y = kMargin, rowHeight = kWhiteBlock;
  for (size_t i : order) {
    const PixelImage& p = sprites[i].pixels;
    const int w = std::min(p.width, width - 2 * kMargin);
    if (x + w + kMargin > width) {
      x = kMargin;
      y += rowHeight + 2 * kMargin;
      rowHeight = 0;
    }
    placed[i] = {x, y};
    // Two margins separate neighbours, one for each: a sprite 10 wide at x = 6 puts the next at x
    // = 20.
    x += w + 2 * kMargin;
    rowHeight = std::max(rowHeight, p.height);
  }
  int height = 64;
  while (height < y + rowHeight + kMargin) height *= 2;

  SpriteAtlas atlas;
  atlas.pixels_.width = width;
  atlas.pixels_.height = height;
  atlas.pixels_.rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
  for (int ty = 0; ty < kWhiteBlock; ++ty)
    for (int tx = 0; tx < kWhiteBlock; ++tx)
      std::fill_n(&atlas.pixels_.rgba[(static_cast<size_t>(ty) * static_cast<size_t>(width) + static_cast<size_t>(tx)) * 4], 4,
                  uint8_t{255});
  // The point where the four middle texels of the block meet, so linear filtering blends white
  // with white.
  atlas.whiteUv_ = {2.0f / static_cast<float>(width), 2.0f / static_cast<float>(height)};
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  for (size_t i = 0; i < sprites.size(); ++i) {
    const PixelImage& p = sprites[i].pixels;
    // Empty sprites and those too wide for a row get no frame, so Find returns null for them.
    if (p.width <= 0 || p.height <= 0 || p.width > width - 2 * kMargin) continue;
    CopyWithMargin(p, atlas.pixels_, placed[i].x, placed[i].y);
    SpriteFrame frame;
    frame.uvMin = {static_cast<float>(placed[i].x) / w, static_cast<float>(placed[i].y) / h};
    frame.uvMax = {static_cast<float>(placed[i].x + p.width) / w, static_cast<float>(placed[i].y + p.height) / h};
    frame.size = {static_cast<float>(p.width), static_cast<float>(p.height)};
    // When a name occurs twice, the later source wins.
    atlas.frames_[sprites[i].name] = frame;
  }
  return atlas;
}

const SpriteFrame* SpriteAtlas::Find(std::string_view name) const {
  auto it = frames_.find(std::string(name));
  return it == frames_.end() ? nullptr : &it->second;
}

}  // namespace engine

/*
 * Update stores the sizes and the centred viewport, and WindowToReference maps through them, so
 * Update has to run again after a size change. FillingReference uses no stored state.
 */
#include "engine/backends/touchscreen/screen_mapping.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ScreenMapping::Update(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight,
                           Vec2 referenceSize) {
  // At least 1 each, so an empty window cannot cause a division by zero in WindowToReference.
  windowWidth_ = std::max(windowWidth, 1);
  windowHeight_ = std::max(windowHeight, 1);
  drawableWidth_ = std::max(drawableWidth, 1);
  drawableHeight_ = std::max(drawableHeight, 1);
  reference_ = referenceSize;
  // The smaller ratio makes both sides fit: 1080x1920 in a 960x960 drawable scales by 0.5 to
  // 540x960, with bars 210 wide.
  float scale = std::min(static_cast<float>(drawableWidth_) / reference_.x,
                         static_cast<float>(drawableHeight_) / reference_.y);
  int width = std::clamp(static_cast<int>(std::lround(reference_.x * scale)), 1, drawableWidth_);
  int height = std::clamp(static_cast<int>(std::lround(reference_.y * scale)), 1, drawableHeight_);
  viewport_ = {(drawableWidth_ - width) / 2, (drawableHeight_ - height) / 2, width, height};
}

Vec2 ScreenMapping::WindowToReference(Vec2 windowPoint) const {
  // Goes through drawable pixels because the viewport is measured in them.
  float px = windowPoint.x * static_cast<float>(drawableWidth_) / static_cast<float>(windowWidth_);
  float pyFromTop = windowPoint.y * static_cast<float>(drawableHeight_) / static_cast<float>(windowHeight_);
  float pyFromBottom = static_cast<float>(drawableHeight_) - pyFromTop;
  float x = (px - static_cast<float>(viewport_.x)) / static_cast<float>(viewport_.width) * reference_.x;
  float y = (pyFromBottom - static_cast<float>(viewport_.y)) / static_cast<float>(viewport_.height) * reference_.y;
  return {std::clamp(x, 0.0f, reference_.x), std::clamp(y, 0.0f, reference_.y)};
}

// With a 1080x1920 base, a 400x800 surface gives 1080x2160 and a square one 1920x1920.
Vec2 ScreenMapping::FillingReference(Vec2 surface, Vec2 base) {
  if (surface.x <= 0 || surface.y <= 0) return base;
  // Whole reference pixels, so positions and layouts stay on the same grid as the base.
  if (surface.y * base.x > base.y * surface.x) return {base.x, std::round(base.x * surface.y / surface.x)};
  return {std::round(base.y * surface.x / surface.y), base.y};
}

}  // namespace engine

#pragma once
// Fits the game's reference screen (1080x1920 portrait by default) into a window or a browser canvas
// of any shape: the largest centred rectangle of the reference aspect, with black bars on the other
// sides, and the mapping from window positions to reference pixels for input. A front end that can
// choose the reference itself (the browser page) picks one of the surface's own shape with
// FillingReference, and there are no bars.
#include "engine/math/math.h"
#include "engine/render/render_frame.h"

namespace engine {

class ScreenMapping {
 public:
  // Window size as events measure positions (points) and drawable size in pixels; they differ on
  // high-density screens.
  void Update(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight, Vec2 referenceSize);

  // The letter-boxed rectangle in drawable pixels, origin at the bottom left.
  PixelRect Viewport() const { return viewport_; }
  int WindowWidth() const { return windowWidth_; }
  int WindowHeight() const { return windowHeight_; }
  int DrawableWidth() const { return drawableWidth_; }
  int DrawableHeight() const { return drawableHeight_; }
  Vec2 ReferenceSize() const { return reference_; }
  // A window position (from its top-left corner, y down) as reference pixels (bottom-left origin, y up);
  // positions on the bars are clamped to the nearest edge of the reference screen.
  Vec2 WindowToReference(Vec2 windowPoint) const;

  // The reference screen for a surface of `surface`'s shape, so the whole surface is drawn on: `base`
  // made taller to the surface's aspect when the surface is taller than `base` (a tall phone), wider
  // when it is wider (a tablet, a landscape screen). The camera then frames the field taller or wider.
  static Vec2 FillingReference(Vec2 surface, Vec2 base);

 private:
  int windowWidth_ = 1, windowHeight_ = 1, drawableWidth_ = 1, drawableHeight_ = 1;
  Vec2 reference_{1080, 1920};
  PixelRect viewport_{0, 0, 1, 1};
};

}  // namespace engine

#pragma once
// The size of the game's screen in reference pixels: what touch positions span, and what a screen
// point is measured against when it becomes a ray into the scene. 1080x1920 portrait unless the app
// sets another (its --screen flag), once at start-up before the first scene loads.
#include "engine/core/context.h"
#include "engine/math/math.h"

namespace engine {

class Screen {
 public:
  static Vec2 ReferenceSize() { return referenceSize_(); }
  static void SetReferenceSize(Vec2 size) { referenceSize_() = size; }

 private:
  static inline InContext<Vec2> referenceSize_{Vec2{1080, 1920}};
};

}  // namespace engine

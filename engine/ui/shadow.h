#pragma once
// A drop shadow under its object's graphic: the same quads once more, beneath, moved by `Distance`
// (reference pixels; y up, so [3, -3] falls to the lower right) and drawn in `EffectColor`, whose alpha
// is multiplied by the graphic's own.
#include "engine/core/component.h"
#include "engine/math/math.h"

namespace engine {

class Shadow : public Component {
 public:
  Color effectColor{0, 0, 0, 0.5f};
  Vec2 distance{3, -3};
};

}  // namespace engine

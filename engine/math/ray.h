#pragma once
// A half-line in world space: what a touch becomes through the camera and what physics casts.
#include "engine/math/math.h"

namespace engine {

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length
  Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace engine

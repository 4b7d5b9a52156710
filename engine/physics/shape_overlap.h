#pragma once
// Whether two world-space shapes share a point (touching counts). Exact for every pair of sphere,
// oriented box and capsule.
#include "engine/physics/shapes.h"

namespace engine {

bool Overlaps(const Shape& a, const Shape& b);

}  // namespace engine

#pragma once
// Where in its shape a new particle starts and which way it goes, in the emitting object's local space.
#include "engine/math/math.h"
#include "engine/particles/particle_modules.h"

namespace engine {

struct ShapeSample {
  Vec3 position;   // metres, local space
  Vec3 direction;  // unit length, local space
};

// Draws from Random::Cosmetic().
ShapeSample SampleShape(const ParticleShape& shape);

}  // namespace engine

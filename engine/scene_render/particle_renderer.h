#pragma once
// How the particles of the ParticleSystem on the same object look: their material's tint. Each
// particle is drawn in its own colour multiplied by the tint, as a tinted material shows it, so a
// system whose particles are emitted white (the coin bursts) draws them in the tint.
//   {"type": "ParticleRenderer", "Color": "#FFD24A"}
// A system without one draws its particles in their own colour.
//
// Owns: the tint. Must not: draw; the frame builder reads it. Main thread only.
#include "engine/core/component.h"
#include "engine/math/math.h"

namespace engine {

class ParticleRenderer : public Component {
 public:
  Color color{1, 1, 1, 1};

  // The particle's colour as drawn.
  Color Tinted(Color particle) const {
    return {particle.r * color.r, particle.g * color.g, particle.b * color.b, particle.a * color.a};
  }
};

}  // namespace engine

#pragma once
// One live particle, and the values a caller may impose when emitting. Positions and velocities are
// in the system's simulation space: world space, or the system object's local space (see
// ParticleSystem::SimulationToWorld()).
#include <optional>

#include "engine/math/math.h"

namespace engine {

struct Particle {
  Vec3 position;                  // metres
  Vec3 velocity;                  // metres per second
  float startSize = 0.1f;         // metres, across
  Color startColor;
  float startLifetime = 1.0f;     // scaled seconds it was given at birth
  float remainingLifetime = 1.0f; // scaled seconds left; it dies when this reaches 0
};

// What Emit(params, count) imposes; every value left empty comes from the system's shape and start
// values, as for ordinary emission.
struct EmitParams {
  std::optional<Vec3> position;  // simulation space, metres
  std::optional<Vec3> velocity;  // simulation space, metres per second
  std::optional<float> startSize;
  std::optional<Color> startColor;
  std::optional<float> startLifetime;  // scaled seconds; also the remaining lifetime
};

}  // namespace engine

#include "engine/particles/emission_shape.h"

#include <cmath>

#include "engine/core/random.h"

namespace engine {
namespace {

// Uniform over the sphere's surface: an even height and an even turn around the axis.
Vec3 RandomDirection(Random& random) {
  const float z = random.Range(-1.0f, 1.0f);
  const float turn = random.Range(0.0f, 2.0f * kPi);
  const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {ring * std::cos(turn), ring * std::sin(turn), z};
}

}  // namespace

ShapeSample SampleShape(const ParticleShape& shape) {
  Random& random = Random::Cosmetic();
  if (shape.kind == ParticleShapeKind::Sphere) {
    const Vec3 direction = RandomDirection(random);
    // The cube root spreads the starts evenly through the volume rather than crowding the centre.
    const float distance = shape.radius > 0 ? shape.radius * std::cbrt(random.Value()) : 0.0f;
    return {direction * distance, direction};
  }
  // Cone: a point of the unit disc, evenly spread; the farther out it starts, the more it leans out,
  // up to the cone's angle at the rim.
  const float reach = std::sqrt(random.Value());
  const float turn = random.Range(0.0f, 2.0f * kPi);
  const Vec2 disc{reach * std::cos(turn), reach * std::sin(turn)};
  const float lean = std::tan(shape.angleDegrees * kDegToRad);
  const Vec3 direction = Vec3{disc.x * lean, disc.y * lean, 1.0f}.Normalized();
  return {Vec3{disc.x, disc.y, 0.0f} * shape.radius, direction};
}

}  // namespace engine

/*
 * Refuses particle settings outside their ranges, and works out a particle's tint and size from
 * its age. CheckedRecordCodec::Load calls the CheckRecord overloads once a group's fields are
 * filled in; values that game code changes later do not pass through them. ParticleSystem calls
 * ColorAt and SizeAt with an age fraction from 0 to 1.
 */
#include "engine/particles/particle_modules.h"

#include <fmt/format.h>

namespace engine {

void CheckRecord(const ParticleEmission& e) {
  // The negated comparison also refuses NaN, which `duration <= 0` would let through.
  if (!(e.duration > 0)) throw FieldError(fmt::format("ParticleEmission.Duration: must be more than 0 seconds, got {}", e.duration));
  if (!(e.rateOverTime >= 0))
    throw FieldError(fmt::format("ParticleEmission.RateOverTime: must be 0 or more particles a second, got {}", e.rateOverTime));
  if (e.maxParticles < 1 || e.maxParticles > kParticleCapacityLimit)
    throw FieldError(fmt::format("ParticleEmission.MaxParticles: must be 1 to {}, got {}", kParticleCapacityLimit, e.maxParticles));
  for (size_t i = 0; i < e.bursts.size(); ++i) {
    const ParticleBurst& b = e.bursts[i];
    if (b.count < 1) throw FieldError(fmt::format("ParticleEmission.Bursts[{}].Count: must be 1 or more, got {}", i, b.count));
    // A burst exactly at Duration is allowed: AdvanceEmission fires it on the pass that reaches
    // the loop's end. With Duration 2, a burst at 2 passes and one at 2.5 throws.
    if (!(b.time >= 0) || b.time > e.duration)
      throw FieldError(fmt::format("ParticleEmission.Bursts[{}].Time: must lie within the emission, 0 to Duration {}, got {}", i,
                                   e.duration, b.time));
  }
}

void CheckRecord(const ParticleStart& s) {
  if (!(s.lifetime.min > 0))
    throw FieldError(fmt::format("ParticleStart.Lifetime: must be more than 0 seconds, got {}", s.lifetime.min));
  if (!(s.size.min >= 0)) throw FieldError(fmt::format("ParticleStart.Size: must be 0 or more, got {}", s.size.min));
}

void CheckRecord(const ParticleShape& s) {
  if (!(s.radius >= 0)) throw FieldError(fmt::format("ParticleShape.Radius: must be 0 or more, got {}", s.radius));
  // SampleShape leans directions by the tangent of this angle, which grows without bound towards
  // 90.
  if (!(s.angleDegrees >= 0) || !(s.angleDegrees < 90))
    throw FieldError(fmt::format("ParticleShape.Angle: must be 0 or more and below 90 degrees, got {}", s.angleDegrees));
}

void CheckRecord(const ParticleOverLifetime& o) {
  if (!(o.sizeAtBirth >= 0))
    throw FieldError(fmt::format("ParticleOverLifetime.SizeAtBirth: must be 0 or more, got {}", o.sizeAtBirth));
  if (!(o.sizeAtDeath >= 0))
    throw FieldError(fmt::format("ParticleOverLifetime.SizeAtDeath: must be 0 or more, got {}", o.sizeAtDeath));
}

Color ParticleOverLifetime::ColorAt(Color startColor, float ageFraction) const {
  const Color factor = Lerp(colorAtBirth, colorAtDeath, ageFraction);
  return {startColor.r * factor.r, startColor.g * factor.g, startColor.b * factor.b, startColor.a * factor.a};
}

float ParticleOverLifetime::SizeAt(float startSize, float ageFraction) const {
  // Start size 0.3 with factors 1 to 0.2 gives 0.3 * 0.6 = 0.18 at half age.
  return startSize * Lerp(sizeAtBirth, sizeAtDeath, ageFraction);
}

}  // namespace engine

/*
 * Ties the names used in content to the members of the particle settings and of ParticleSystem.
 * CheckedRecordCodec finds these records by C++ type and throws FieldError for one that is not
 * registered, so registration has to come before particle content loads.
 */
#include "engine/particles/register.h"

#include "engine/core/reflection.h"
#include "engine/particles/particle_system.h"

namespace engine {

void RegisterParticleTypes(TypeRegistry& registry) {
  // A burst has no CheckRecord of its own; the emission's check covers it, because the latest
  // allowed time depends on Duration.
  registry.Record<ParticleBurst>("ParticleBurst").Field("Time", &ParticleBurst::time).Field("Count", &ParticleBurst::count);
  registry.Record<ParticleEmission>("ParticleEmission")
      .Field("Duration", &ParticleEmission::duration)
      .Field("Looping", &ParticleEmission::looping)
      .Field("PlayOnActivate", &ParticleEmission::playOnActivate)
      .Field("RateOverTime", &ParticleEmission::rateOverTime)
      .Field("Bursts", &ParticleEmission::bursts)
      .Field("MaxParticles", &ParticleEmission::maxParticles);
  registry.Record<ParticleStart>("ParticleStart")
      .Field("Lifetime", &ParticleStart::lifetime)
      .Field("Speed", &ParticleStart::speed)
      .Field("Size", &ParticleStart::size)
      .Field("Color", &ParticleStart::color);
  // The keys match the field names in CheckRecord's error messages, so a renamed key needs its
  // message changed too.
  registry.Record<ParticleShape>("ParticleShape")
      .Field("Kind", &ParticleShape::kind)
      .Field("Radius", &ParticleShape::radius)
      .Field("Angle", &ParticleShape::angleDegrees);
  registry.Record<ParticleOverLifetime>("ParticleOverLifetime")
      .Field("ColorAtBirth", &ParticleOverLifetime::colorAtBirth)
      .Field("ColorAtDeath", &ParticleOverLifetime::colorAtDeath)
      .Field("SizeAtBirth", &ParticleOverLifetime::sizeAtBirth)
      .Field("SizeAtDeath", &ParticleOverLifetime::sizeAtDeath);
  // The live particles and the emission clock are not registered as fields, only the authored
  // settings. Emit is overloaded, so the cast picks the version that takes just a count; the one
  // taking EmitParams stays reachable from C++ alone.
  registry.Component<ParticleSystem>("ParticleSystem")
      .Field("Emission", &ParticleSystem::emission)
      .Field("Start", &ParticleSystem::start)
      .Field("Shape", &ParticleSystem::shape)
      .Field("OverLifetime", &ParticleSystem::overLifetime)
      .Field("GravityModifier", &ParticleSystem::gravityModifier)
      .Field("SimulationSpace", &ParticleSystem::simulationSpace)
      .Field("OnStopped", &ParticleSystem::onStopped)
      .Operation("Play", &ParticleSystem::Play)
      .Operation("Stop", &ParticleSystem::Stop)
      .Operation("Clear", &ParticleSystem::Clear)
      .Operation("Emit", static_cast<void (ParticleSystem::*)(int)>(&ParticleSystem::Emit));
}

}  // namespace engine

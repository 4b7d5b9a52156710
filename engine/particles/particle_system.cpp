#include "engine/particles/particle_system.h"

#include "engine/core/context.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/particles/emission_shape.h"

namespace engine {
namespace {
std::vector<ParticleSystem*>& ActiveList() {
  static InContext<std::vector<ParticleSystem*>> systems;
  return systems();
}
}  // namespace

// How the emitting object's local space maps into simulation space, worked out once per batch of
// particles rather than once per particle.
struct ParticleSystem::EmitterFrame {
  Mat4 toSimulation;
  Quat rotation;
};

ParticleSystem::EmitterFrame ParticleSystem::CurrentFrame() const {
  if (simulationSpace == ParticleSpace::Local) return {Mat4::Identity(), Quat::Identity()};
  return {transform().LocalToWorld(), transform().Rotation()};
}

Mat4 ParticleSystem::SimulationToWorld() const {
  return simulationSpace == ParticleSpace::Local ? transform().LocalToWorld() : Mat4::Identity();
}

std::span<ParticleSystem* const> ParticleSystem::ActiveSystems() { return ActiveList(); }

// ---- lifecycle ----------------------------------------------------------------------------------

void ParticleSystem::OnCreate() { ReserveStorage(); }

void ParticleSystem::OnActivate() {
  ActiveList().push_back(this);
  if (emission.playOnActivate) Play();
}

void ParticleSystem::OnDeactivate() {
  std::erase(ActiveList(), this);
  emitting_ = false;
  playing_ = false;
  stopOwed_ = false;
  particles_.clear();
}

// ---- control ------------------------------------------------------------------------------------

void ParticleSystem::ReserveStorage() {
  particles_.reserve(static_cast<size_t>(std::clamp(emission.maxParticles, 1, kParticleCapacityLimit)));
}

int ParticleSystem::Room() const {
  const int limit = std::min(emission.maxParticles, static_cast<int>(particles_.capacity()));
  return std::max(0, limit - ParticleCount());
}

void ParticleSystem::Play() {
  if (emitting_) return;
  ReserveStorage();  // MaxParticles may have been raised since the last play
  emitting_ = true;
  playing_ = true;
  stopOwed_ = true;
  emissionTime_ = 0;
  rateCarry_ = 0;
}

void ParticleSystem::Stop() {
  emitting_ = false;
  playing_ = false;
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
  if (count <= 0) return;
  ReserveStorage();
  EmitFromShape(count, CurrentFrame());
}

void ParticleSystem::Emit(const EmitParams& params, int count) {
  ReserveStorage();
  const EmitterFrame frame = CurrentFrame();
  for (int i = 0; i < count && Room() > 0; ++i) {
    Particle p;
    // Draws happen in the same order as for ordinary emission, skipping only what is imposed.
    ShapeSample at{};
    if (!params.position || !params.velocity) at = SampleShape(shape);
    p.position = params.position ? *params.position : frame.toSimulation.TransformPoint(at.position);
    p.velocity = params.velocity ? *params.velocity : (frame.rotation * at.direction) * start.speed.Draw();
    p.startSize = params.startSize ? *params.startSize : start.size.Draw();
    p.startColor = params.startColor ? *params.startColor : start.color.Draw();
    p.startLifetime = params.startLifetime ? *params.startLifetime : start.lifetime.Draw();
    p.remainingLifetime = p.startLifetime;
    particles_.push_back(p);
    stopOwed_ = true;
  }
}

void ParticleSystem::EmitFromShape(int count, const EmitterFrame& frame) {
  for (int i = 0; i < count && Room() > 0; ++i) {
    Particle p;
    const ShapeSample at = SampleShape(shape);
    p.position = frame.toSimulation.TransformPoint(at.position);
    p.velocity = (frame.rotation * at.direction) * start.speed.Draw();
    p.startSize = start.size.Draw();
    p.startColor = start.color.Draw();
    p.startLifetime = start.lifetime.Draw();
    p.remainingLifetime = p.startLifetime;
    particles_.push_back(p);
    stopOwed_ = true;
  }
}

int ParticleSystem::GetParticles(std::span<Particle> out) const {
  const size_t n = std::min(out.size(), particles_.size());
  std::copy_n(particles_.begin(), n, out.begin());
  return static_cast<int>(n);
}

void ParticleSystem::SetParticles(std::span<const Particle> particles) {
  ReserveStorage();
  const size_t limit = static_cast<size_t>(std::min(emission.maxParticles, static_cast<int>(particles_.capacity())));
  const size_t n = std::min(particles.size(), limit);
  particles_.assign(particles.begin(), particles.begin() + static_cast<std::ptrdiff_t>(n));
  if (n > 0) stopOwed_ = true;
}

// ---- simulation ---------------------------------------------------------------------------------

void ParticleSystem::Simulate(float deltaSeconds) {
  if (deltaSeconds > 0) {
    AgeAndMove(deltaSeconds);
    if (emitting_) AdvanceEmission(deltaSeconds);
  }
  if (stopOwed_ && !IsAlive()) {
    stopOwed_ = false;
    playing_ = false;
    Stopped.Raise();
    onStopped.Invoke();
  }
}

void ParticleSystem::AgeAndMove(float dt) {
  if (particles_.empty()) return;
  Vec3 gravity{0, -kStandardGravity * gravityModifier, 0};
  if (simulationSpace == ParticleSpace::Local && gravityModifier != 0)
    gravity = transform().WorldToLocal().TransformDirection(gravity);  // down stays down as the object turns
  // The survivors move up over the dead in place, keeping their birth order.
  size_t live = 0;
  for (size_t i = 0; i < particles_.size(); ++i) {
    Particle p = particles_[i];
    p.remainingLifetime -= dt;
    if (p.remainingLifetime <= 0) continue;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    particles_[live++] = p;
  }
  particles_.resize(live);
}

void ParticleSystem::AdvanceEmission(float dt) {
  if (!(emission.duration > 0)) {
    // A loop of no length would never end; a one-shot of no length has simply ended.
    if (emission.looping) LogError("{}: a looping particle system needs a duration above 0; emission stopped", gameObject().Path());
    emitting_ = false;
    return;
  }
  ReserveStorage();  // allocates only the step after MaxParticles was raised
  const EmitterFrame frame = CurrentFrame();
  float remaining = dt;
  // Each pass covers the rest of the step or the rest of the loop, whichever ends first. A burst at
  // the very end of the loop belongs to that loop's last pass, one at 0 to the next loop's first.
  // The cap keeps a loop much shorter than a step from spinning; no authored system comes near it.
  for (int pass = 0; pass < 64; ++pass) {
    const float duration = emission.duration;
    const float from = emissionTime_;
    const bool reachesEnd = from + remaining >= duration;
    const float to = std::max(from, reachesEnd ? duration : from + remaining);
    rateCarry_ += emission.rateOverTime * (to - from);
    const int owed = static_cast<int>(rateCarry_);
    rateCarry_ -= static_cast<float>(owed);
    EmitFromShape(owed, frame);
    for (const ParticleBurst& b : emission.bursts)
      if (b.time >= from && (b.time < to || (reachesEnd && b.time <= to))) EmitFromShape(b.count, frame);
    remaining -= to - from;
    emissionTime_ = to;
    if (!reachesEnd) return;
    if (!emission.looping) {
      emitting_ = false;
      return;
    }
    emissionTime_ = 0;
    if (remaining <= 0) return;
  }
}

}  // namespace engine

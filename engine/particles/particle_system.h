#pragma once
// ===== Particles =================================================================================
// CPU particle systems. A ParticleSystem component emits particles over time (a rate and bursts at
// times of each emission loop) while it is emitting, and moves and ages every live particle each
// step, in scaled time: a pause (time scale 0) freezes the whole system. ParticleSystemUpdater runs
// every active system once a frame in FramePhase::Particles, after all per-frame game work, so what
// the game emitted or replaced during the frame is drawn that same frame.
//
// States, from Play() on:
//   emitting      the emission clock runs: rate and bursts add particles, up to MaxParticles;
//   finishing     emission is over (the duration ran out, or Stop()); live particles age on and die;
//   stopped       not emitting and no particle left. Reaching it raises Stopped and calls the
//                 content's OnStopped callbacks, once each time the system got there from being alive.
// IsPlaying() is true from Play() until Stop() or the stop; live particles always simulate, whether
// the system is playing or not (particles given by Emit or SetParticles to a stopped system fly too).
// Deactivating the object ends emission and clears the particles without a notification, so a pooled
// effect comes back clean.
//
// Storage for MaxParticles is taken when the system is created (and again only if MaxParticles is
// raised later): emitting, simulating and replacing particles never allocate. Live particles stay in birth order (dead ones are squeezed out), which
// is the order GetParticles() reads and SetParticles() writes.
//
// Owns: its particles and emission clock. May call: engine/core (random source, time, callbacks).
// Must not: draw; the renderer reads LiveParticles() and SimulationToWorld(). Main thread only.
// =================================================================================================
#include <span>
#include <utility>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/field_codecs.h"
#include "engine/math/math.h"
#include "engine/particles/particle.h"
#include "engine/particles/particle_modules.h"

namespace engine {

enum class ParticleSpace {
  World,  // particles stay where they were emitted while the object moves on
  Local,  // particles move, turn and scale with the object
};

template <>
struct EnumNames<ParticleSpace> {
  static constexpr std::pair<const char*, ParticleSpace> values[] = {{"World", ParticleSpace::World},
                                                                     {"Local", ParticleSpace::Local}};
};

// Standard gravity, metres per second squared downwards (-y in world space); GravityModifier scales it.
inline constexpr float kStandardGravity = 9.81f;

class ParticleSystem : public Component {
 public:
  // ---- authored ---------------------------------------------------------------------------------
  ParticleEmission emission;
  ParticleStart start;
  ParticleShape shape;
  ParticleOverLifetime overLifetime;
  float gravityModifier = 0;  // 1 falls as a stone does, 0 floats, below 0 rises
  ParticleSpace simulationSpace = ParticleSpace::World;
  CallbackList onStopped;  // called after Stopped

  // Raised when the system has stopped emitting and its last particle is gone.
  Event<> Stopped;

  // ---- control ----------------------------------------------------------------------------------
  // Starts emitting from the beginning of the emission loop. Does nothing while already emitting.
  void Play();
  // Ends emission; live particles age on to their end.
  void Stop();
  // Removes every live particle at once.
  void Clear();
  // Emits `count` particles now from the shape with the start values, playing or not.
  void Emit(int count);
  // The same with some values imposed (position and velocity in simulation space).
  void Emit(const EmitParams& params, int count = 1);

  // Copies up to out.size() live particles, in birth order; returns how many were copied.
  int GetParticles(std::span<Particle> out) const;
  // The live particles become `particles` (those beyond MaxParticles are left out).
  void SetParticles(std::span<const Particle> particles);

  // ---- state --------------------------------------------------------------------------------------
  std::span<const Particle> LiveParticles() const { return particles_; }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  // What a live particle looks like now: its start colour and size as they have changed with its age.
  Color CurrentColor(const Particle& p) const { return overLifetime.ColorAt(p.startColor, AgeFraction(p)); }
  float CurrentSize(const Particle& p) const { return overLifetime.SizeAt(p.startSize, AgeFraction(p)); }
  bool IsPlaying() const { return playing_; }
  bool IsEmitting() const { return emitting_; }
  // Emitting or holding live particles: what Stopped waits for the end of.
  bool IsAlive() const { return emitting_ || !particles_.empty(); }
  // Scaled seconds into the current emission loop.
  float EmissionTime() const { return emissionTime_; }
  // From simulation space to world space: identity for world space, the object's transform for local.
  Mat4 SimulationToWorld() const;

  // One step of `deltaSeconds` scaled seconds: ages and moves the live particles, removes the dead,
  // emits what the emission clock calls for, then tells of a stop. ParticleSystemUpdater calls it.
  void Simulate(float deltaSeconds);

  // Every system on an object active in its hierarchy, in the order they became active.
  static std::span<ParticleSystem* const> ActiveSystems();

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  struct EmitterFrame;
  EmitterFrame CurrentFrame() const;
  void EmitFromShape(int count, const EmitterFrame& frame);
  void AdvanceEmission(float deltaSeconds);
  void AgeAndMove(float deltaSeconds);
  void ReserveStorage();
  int Room() const;
  // 0 at birth, 1 at death.
  static float AgeFraction(const Particle& p) {
    return p.startLifetime > 0 ? Clamp01(1.0f - p.remainingLifetime / p.startLifetime) : 1.0f;
  }

  std::vector<Particle> particles_;
  float emissionTime_ = 0;
  float rateCarry_ = 0;  // the fraction of a particle the rate has owed since the last whole one
  bool playing_ = false;
  bool emitting_ = false;
  bool stopOwed_ = false;  // alive since the last stop notice
};

}  // namespace engine

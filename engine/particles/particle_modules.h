#pragma once
// The authored settings of a particle system, in three groups that content writes as objects:
//
//   "Emission": {"Duration": 2, "Looping": false, "PlayOnActivate": true, "RateOverTime": 0,
//                "Bursts": [{"Time": 0, "Count": 30}], "MaxParticles": 200}
//   "Start":    {"Lifetime": [0.8, 1.2], "Speed": 4, "Size": 0.3, "Color": "#FFD24A"}
//   "Shape":    {"Kind": "Cone", "Radius": 0.2, "Angle": 20}
//   "OverLifetime": {"ColorAtBirth": "#FFFFFF", "ColorAtDeath": "#FF400000",
//                    "SizeAtBirth": 1, "SizeAtDeath": 0.2}
//
// Keys left out keep the defaults below. Each group is checked as a whole when it loads (a burst
// after the end of the duration, a lifetime of 0, a maximum of no particles are refused), so a
// system that could never show what its author meant never reaches a battle. Game code may change
// any value at run time; the system reads them every step.
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/field_codecs.h"
#include "engine/particles/start_ranges.h"

namespace engine {

// The most particles one system may keep alive: storage for them is taken when the system is made.
inline constexpr int kParticleCapacityLimit = 10000;

struct ParticleBurst {
  float time = 0;  // scaled seconds into each emission loop, 0 to the duration
  int count = 1;   // particles emitted at once
};

struct ParticleEmission {
  // Scaled seconds of one emission loop. Changing it while emitting keeps the emission clock where
  // it is: emission then runs on to the new end, or ends (or loops) at the next step if the clock is
  // already past it.
  float duration = 1.0f;
  bool looping = false;
  bool playOnActivate = true;
  float rateOverTime = 10.0f;  // particles per scaled second while emitting
  std::vector<ParticleBurst> bursts;
  int maxParticles = 100;  // live particles at most; what would exceed it is not emitted
};

struct ParticleStart {
  FloatRange lifetime{1.0f};  // scaled seconds
  FloatRange speed{1.0f};     // metres per second, along the shape's direction
  FloatRange size{0.1f};      // metres, across
  ColorRange color;
};

enum class ParticleShapeKind {
  Sphere,  // from a random point inside the radius, outwards in every direction
  Cone,    // from a random point of a disc of the radius, spreading up to `angle` around forward (+z)
};

template <>
struct EnumNames<ParticleShapeKind> {
  static constexpr std::pair<const char*, ParticleShapeKind> values[] = {{"Sphere", ParticleShapeKind::Sphere},
                                                                         {"Cone", ParticleShapeKind::Cone}};
};

struct ParticleShape {
  ParticleShapeKind kind = ParticleShapeKind::Sphere;
  float radius = 0;             // metres, in the object's local space
  float angleDegrees = 25.0f;   // cone only: the widest angle from forward, below 90
};

// How a particle changes as it ages: its start colour and start size are multiplied by factors that
// run in a straight line from birth to death, so a spark can fade out, cool from white to red, or
// shrink to nothing. The defaults change nothing.
struct ParticleOverLifetime {
  Color colorAtBirth;  // multiplies the start colour, alpha included
  Color colorAtDeath;
  float sizeAtBirth = 1.0f;  // multiplies the start size; 0 or more
  float sizeAtDeath = 1.0f;

  Color ColorAt(Color startColor, float ageFraction) const;
  float SizeAt(float startSize, float ageFraction) const;
};

// Each throws FieldError naming the offending field.
void CheckRecord(const ParticleEmission& emission);
void CheckRecord(const ParticleStart& start);
void CheckRecord(const ParticleShape& shape);
void CheckRecord(const ParticleOverLifetime& overLifetime);

// Loads a registered record field by field, then checks it as a whole.
template <typename T>
struct CheckedRecordCodec : FieldCodec {
  void Load(const nlohmann::json& v, void* f, LoadContext& ctx) const override {
    LoadRecord(Type(), v, f, ctx);
    CheckRecord(*static_cast<const T*>(f));
  }
  void Copy(const void* from, void* to, CloneContext& ctx) const override { CopyRecord(Type(), from, to, ctx); }
  std::string ToText(const void* f) const override { return RecordToText(Type(), f); }
  std::string TypeName() const override { return "record"; }
  static const TypeInfo& Type() {
    const TypeInfo* t = FindRecordType(typeid(T));
    if (!t) throw FieldError(std::string("record type not registered: ") + typeid(T).name());
    return *t;
  }
};

template <>
struct FieldTraits<ParticleEmission> : CheckedRecordCodec<ParticleEmission> {};
template <>
struct FieldTraits<ParticleStart> : CheckedRecordCodec<ParticleStart> {};
template <>
struct FieldTraits<ParticleShape> : CheckedRecordCodec<ParticleShape> {};
template <>
struct FieldTraits<ParticleOverLifetime> : CheckedRecordCodec<ParticleOverLifetime> {};

}  // namespace engine

#pragma once
// ===== Lights ====================================================================================
// A light in the scene: directional (shining along its object's forward axis, wherever the object
// stands) or point (shining from the object's position up to `range` metres). Each light casts soft
// shadows or none; the game's shadow preference switches every light at once, so lights keep a
// class-wide list, in creation order, from their creation to their destruction (inactive ones
// included, so that a light switched off and on again keeps the preference).
//
// Owns: the authored light values and the list. May call: engine/core. Must not: draw or know of a
// renderer; the renderer reads lights through these fields and accessors when it builds a frame.
// Main thread only.
// =================================================================================================
#include <span>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/field_codecs.h"
#include "engine/core/bounded_float.h"
#include "engine/math/math.h"

namespace engine {

enum class LightKind { Directional, Point };
enum class LightShadows { None, Soft };

template <>
struct EnumNames<LightKind> {
  static constexpr std::pair<const char*, LightKind> values[] = {{"Directional", LightKind::Directional},
                                                                 {"Point", LightKind::Point}};
};
template <>
struct EnumNames<LightShadows> {
  static constexpr std::pair<const char*, LightShadows> values[] = {{"None", LightShadows::None},
                                                                    {"Soft", LightShadows::Soft}};
};

class Light : public Component {
 public:
  LightKind kind = LightKind::Directional;
  Color color;                       // linear RGB; alpha unused
  NonNegativeFloat intensity{1.0f};  // multiplies the colour
  PositiveFloat range{10.0f};        // metres; point lights only
  LightShadows shadows = LightShadows::Soft;

  // The way a directional light's rays travel (the object's forward axis, unit length).
  Vec3 Direction() const;
  // Where a point light shines from, metres.
  Vec3 Position() const;

  // Every created light not yet destroyed, in creation order.
  static std::span<Light* const> All();
  // The shadow preference: every light of All() gets `mode`.
  static void SetShadowsOfAll(LightShadows mode);

  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace engine

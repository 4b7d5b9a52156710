#pragma once
// Start values that are a constant or, for each new particle, a uniform draw between two bounds
// (from Random::Cosmetic(): a spray never shifts the battle). Authored as a number or a pair:
//   "Speed": 4            "Speed": [2, 6]
//   "Color": "#FFD24A"    "Color": ["#FFD24A", "#FF8020"]
// A pair whose first bound exceeds the second is refused when the content loads.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/field_codecs.h"
#include "engine/math/math.h"

namespace engine {

struct FloatRange {
  float min = 0, max = 0;
  constexpr FloatRange() = default;
  constexpr FloatRange(float constant) : min(constant), max(constant) {}
  constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
  constexpr bool operator==(const FloatRange&) const = default;
  // A constant draws nothing, so a constant start value never shifts the game's random sequence.
  float Draw() const;
};

struct ColorRange {
  Color min, max;
  constexpr ColorRange() = default;
  constexpr ColorRange(Color constant) : min(constant), max(constant) {}
  constexpr ColorRange(Color lo, Color hi) : min(lo), max(hi) {}
  constexpr bool operator==(const ColorRange&) const = default;
  // One draw places the colour on the straight line between the bounds.
  Color Draw() const;
};

template <>
struct FieldTraits<FloatRange> : ValueCodec<FloatRange> {
  void Load(const nlohmann::json& v, void* f, LoadContext& ctx) const override;
  std::string ToText(const void* f) const override;
  std::string TypeName() const override { return "number or [min, max]"; }
};

template <>
struct FieldTraits<ColorRange> : ValueCodec<ColorRange> {
  void Load(const nlohmann::json& v, void* f, LoadContext& ctx) const override;
  std::string ToText(const void* f) const override;
  std::string TypeName() const override { return "colour or [colour, colour]"; }
};

}  // namespace engine

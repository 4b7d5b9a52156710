#pragma once
// Authored numbers that only make sense within limits (a radius below zero, a field of view of 200
// degrees): a codec that refuses out-of-range values at load time, given to the reflection builder as
// `.Field("Radius", &Sphere::radius, {.codec = &length})`; the member itself stays a plain float.
// For a single bound on a float that records and game code pass around, bounded_float.h's typed
// NonNegativeFloat / PositiveFloat carry the check with the value instead.
#include <optional>
#include <string>

#include "engine/core/field_codecs.h"

namespace engine {

struct FloatLimit {
  float value = 0;
  bool inclusive = true;  // whether `value` itself is allowed
};

// The same for a whole number: `.Field("Life", &Killable::Life, {.codec = &life})`, refusing what lies
// outside [min, max] before it is converted.
class BoundedIntCodec final : public FieldTraits<int32_t> {
 public:
  BoundedIntCodec(int32_t min, int32_t max) : min_(min), max_(max) {}
  void Load(const nlohmann::json& value, void* field, LoadContext& ctx) const override;

 private:
  int32_t min_, max_;
};

class BoundedFloatCodec final : public FieldTraits<float> {
 public:
  BoundedFloatCodec(std::optional<FloatLimit> lower, std::optional<FloatLimit> upper)
      : lower_(lower), upper_(upper) {}
  void Load(const nlohmann::json& value, void* field, LoadContext& ctx) const override;
  // "a number of at least 0", "a number above 0 and below 180".
  std::string Expectation() const;

 private:
  std::optional<FloatLimit> lower_, upper_;
};

}  // namespace engine

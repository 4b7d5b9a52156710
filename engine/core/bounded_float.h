#pragma once
// A float authored in content that must not lie below a bound (a width, an intensity, a range). The
// bound is checked when the content loads, so a negative width is refused with its file, object and
// field instead of drawing nothing. Game code reads and writes it like a plain float; values set by
// code are not checked.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/field_codecs.h"

namespace engine {

enum class FloatBound { NonNegative, Positive };

template <FloatBound Bound>
struct BoundedFloat {
  float value = 0;
  constexpr BoundedFloat() = default;
  constexpr BoundedFloat(float v) : value(v) {}
  constexpr operator float() const { return value; }
};

using NonNegativeFloat = BoundedFloat<FloatBound::NonNegative>;
using PositiveFloat = BoundedFloat<FloatBound::Positive>;

template <FloatBound Bound>
struct FieldTraits<BoundedFloat<Bound>> : ValueCodec<BoundedFloat<Bound>> {
  void Load(const nlohmann::json& v, void* f, LoadContext&) const override {
    const float x = ReadAsField(v, [](const JsonReader& r) { return r.Float(); });
    if (Bound == FloatBound::NonNegative && !(x >= 0)) throw FieldError("must be 0 or more, got " + v.dump());
    if (Bound == FloatBound::Positive && !(x > 0)) throw FieldError("must be more than 0, got " + v.dump());
    static_cast<BoundedFloat<Bound>*>(f)->value = x;
  }
  std::string ToText(const void* f) const override {
    return nlohmann::json(static_cast<const BoundedFloat<Bound>*>(f)->value).dump();
  }
  std::string TypeName() const override { return Bound == FloatBound::Positive ? "positive float" : "float of 0 or more"; }
};

}  // namespace engine

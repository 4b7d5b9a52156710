/*
 * Loads start values from JSON, draws from them and writes them back as text. A constant is held
 * as two equal bounds, which Draw and ToText both test for, so it comes out as one value. Each
 * Load fills its field only after the whole value has parsed, so a throw leaves the old range.
 */
#include "engine/particles/start_ranges.h"

#include "engine/core/json_reader.h"
#include "engine/core/random.h"

namespace engine {

float FloatRange::Draw() const { return min == max ? min : Random::Cosmetic().Range(min, max); }

Color ColorRange::Draw() const { return min == max ? min : Lerp(min, max, Random::Cosmetic().Value()); }

void FieldTraits<FloatRange>::Load(const nlohmann::json& v, void* f, LoadContext&) const {
  auto& range = *static_cast<FloatRange*>(f);
  if (v.is_number()) {
    range = FloatRange(JsonToFloat(v, "value"));
    return;
  }
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
    throw FieldError("expected a number or [min, max], got " + Excerpt(v.dump()));
  const float lo = JsonToFloat(v[0], "min"), hi = JsonToFloat(v[1], "max");
  // Equal bounds pass: [2, 2] becomes a constant, and ToText writes it as a single number.
  if (lo > hi) throw FieldError("the range " + Excerpt(v.dump()) + " has its minimum above its maximum");
  range = FloatRange(lo, hi);
}

std::string FieldTraits<FloatRange>::ToText(const void* f) const {
  const auto& r = *static_cast<const FloatRange*>(f);
  if (r.min == r.max) return nlohmann::json(r.min).dump();
  return nlohmann::json::array({r.min, r.max}).dump();
}

void FieldTraits<ColorRange>::Load(const nlohmann::json& v, void* f, LoadContext& ctx) const {
  auto& range = *static_cast<ColorRange*>(f);
  const FieldCodec& color = CodecFor<Color>();
  // [r, g, b(, a)] is one colour; a pair of colours has colours, not numbers, inside.
  const bool pair = v.is_array() && !v.empty() && !v[0].is_number();
  // An empty array is not a pair either, so the colour codec decides what becomes of it.
  if (!pair) {
    Color c;
    color.Load(v, &c, ctx);
    range = ColorRange(c);
    return;
  }
  if (v.size() != 2) throw FieldError("expected a colour or a pair of colours, got " + std::to_string(v.size()) + " colours");
  Color lo, hi;
  color.Load(v[0], &lo, ctx);
  color.Load(v[1], &hi, ctx);
  // Unlike the number range, the two colours are not checked for order, so either may come first.
  range = ColorRange(lo, hi);
}

std::string FieldTraits<ColorRange>::ToText(const void* f) const {
  const auto& r = *static_cast<const ColorRange*>(f);
  const FieldCodec& color = CodecFor<Color>();
  if (r.min == r.max) return color.ToText(&r.min);
  return "[" + color.ToText(&r.min) + ", " + color.ToText(&r.max) + "]";
}

}  // namespace engine

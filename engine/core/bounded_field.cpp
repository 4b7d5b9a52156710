/*
 * Number codecs that check authored limits during loading. The float codec reads the number as a
 * plain float first, then tests it against whichever limits are present and words its error with
 * Expectation.
 */
#include "engine/core/bounded_field.h"

#include <fmt/format.h>

namespace engine {

std::string BoundedFloatCodec::Expectation() const {
  auto bound = [](const FloatLimit& l, const char* inclusive, const char* exclusive) {
    return fmt::format("{} {}", l.inclusive ? inclusive : exclusive, l.value);
  };
  std::string text = "a number";
  if (lower_) text += " " + bound(*lower_, "of at least", "above");
  if (lower_ && upper_) text += " and";
  if (upper_) text += " " + bound(*upper_, "of at most", "below");
  return text;
}

void BoundedIntCodec::Load(const nlohmann::json& value, void* field, LoadContext&) const {
  *static_cast<int32_t*>(field) = ReadAsField(value, [this](const JsonReader& r) { return r.Int(min_, max_); });
}

void BoundedFloatCodec::Load(const nlohmann::json& value, void* field, LoadContext& ctx) const {
  // Read into a local, so a refused value leaves the field as it was.
  float loaded = 0;
  FieldTraits<float>::Load(value, &loaded, ctx);
  // An exclusive limit refuses its own value: with a lower limit of 0, a loaded 0 is too low when
  // exclusive and passes when inclusive.
  bool tooLow = lower_ && (lower_->inclusive ? loaded < lower_->value : loaded <= lower_->value);
  bool tooHigh = upper_ && (upper_->inclusive ? loaded > upper_->value : loaded >= upper_->value);
  if (tooLow || tooHigh) throw FieldError(fmt::format("expected {}, got {}", Expectation(), value.dump()));
  *static_cast<float*>(field) = loaded;
}

}  // namespace engine

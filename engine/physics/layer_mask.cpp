/*
 * Converts a layer mask between its JSON list of layer numbers and its bits, rejecting entries
 * that are not integers from 0 to 31.
 */
#include "engine/physics/layer_mask.h"

#include <fmt/format.h>

#include "engine/core/json_reader.h"

namespace engine {

void FieldTraits<LayerMask>::Load(const nlohmann::json& value, void* field, LoadContext&) const {
  if (!value.is_array()) throw FieldError("expected a list of layer numbers (0 to 31), got " + JsonKind(value));
  // Built aside and stored only at the end, so a bad entry throws with the field unchanged.
  LayerMask mask = LayerMask::None();
  for (size_t i = 0; i < value.size(); ++i) {
    const nlohmann::json& layer = value[i];
    if (!layer.is_number_integer() || layer.get<int64_t>() < 0 || layer.get<int64_t>() > 31)
      throw FieldError(fmt::format("[{}]: expected a layer number from 0 to 31, got {}", i, Excerpt(layer.dump())));
    mask.bits |= 1u << layer.get<int>();
  }
  *static_cast<LayerMask*>(field) = mask;
}

std::string FieldTraits<LayerMask>::ToText(const void* field) const {
  const LayerMask& mask = *static_cast<const LayerMask*>(field);
  std::string text = "[";
  // Walks the bits upwards, so a mask loaded from [9, 8, 9] prints as "[8, 9]".
  for (int layer = 0; layer < 32; ++layer)
    if (mask.Contains(layer)) text += (text.size() > 1 ? ", " : "") + std::to_string(layer);
  return text + "]";
}

}  // namespace engine

#include "engine/physics/layer_mask.h"

#include "engine/core/json_reader.h"

namespace engine {

void FieldTraits<LayerMask>::Load(const nlohmann::json& value, void* field, LoadContext&) const {
  *static_cast<LayerMask*>(field) = ReadAsField(value, [](const JsonReader& list) {
    list.ExpectArray("a list of layer numbers (0 to 31)");
    LayerMask mask = LayerMask::None();
    for (size_t i = 0; i < list.Size(); ++i) {
      const JsonReader layer = list[i];
      int number = 0;
      try {
        number = layer.Int(0, 31);
      } catch (const ContentError&) {
        // Named as what the number means, not only as a number out of range.
        layer.Fail("expected a layer number from 0 to 31, got " + Excerpt(layer.Json().dump()));
      }
      mask.bits |= 1u << number;
    }
    return mask;
  });
}

std::string FieldTraits<LayerMask>::ToText(const void* field) const {
  const LayerMask& mask = *static_cast<const LayerMask*>(field);
  std::string text = "[";
  for (int layer = 0; layer < 32; ++layer)
    if (mask.Contains(layer)) text += (text.size() > 1 ? ", " : "") + std::to_string(layer);
  return text + "]";
}

}  // namespace engine

#pragma once
// A set of object layers (0..31) for queries to look in. Authored in content as a list of layer
// numbers, e.g. "unitLayers": [8, 9]; an empty list is a mask that matches nothing.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/core/field_codecs.h"

namespace engine {

struct LayerMask {
  uint32_t bits = 0xFFFFFFFFu;

  static constexpr LayerMask All() { return {0xFFFFFFFFu}; }
  static constexpr LayerMask None() { return {0}; }
  static constexpr LayerMask Of(std::initializer_list<int> layers) {
    LayerMask mask{0};
    for (int layer : layers)
      if (layer >= 0 && layer < 32) mask.bits |= 1u << layer;
    return mask;
  }
  constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer & 1u) != 0; }
  constexpr bool operator==(const LayerMask&) const = default;
};

template <>
struct FieldTraits<LayerMask> : ValueCodec<LayerMask> {
  void Load(const nlohmann::json& value, void* field, LoadContext& ctx) const override;
  std::string ToText(const void* field) const override;
  std::string TypeName() const override { return "layer mask"; }
};

}  // namespace engine

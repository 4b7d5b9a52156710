#pragma once
// A 2-vector of sizes that must both be above 0 (a world-space image of no width shows nothing and
// hides the mistake that made it).
#include "engine/core/field_codecs.h"

namespace engine {

class PositiveSizeCodec final : public FieldTraits<Vec2> {
 public:
  void Load(const nlohmann::json& value, void* field, LoadContext& ctx) const override;
};

}  // namespace engine

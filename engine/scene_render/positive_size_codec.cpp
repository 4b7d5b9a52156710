/*
 * Reads a Vec2 with the base codec and accepts it only if both parts pass.
 */
#include "engine/scene_render/positive_size_codec.h"

#include "engine/core/json_reader.h"

namespace engine {

void PositiveSizeCodec::Load(const nlohmann::json& value, void* field, LoadContext& ctx) const {
  Vec2 loaded;
  FieldTraits<Vec2>::Load(value, &loaded, ctx);
  // Negated so that NaN is refused too; {1, 0} throws before the field is written.
  if (!(loaded.x > 0 && loaded.y > 0))
    throw FieldError(fmt::format("expected two sizes above 0, got {}", Excerpt(value.dump())));
  *static_cast<Vec2*>(field) = loaded;
}

}  // namespace engine

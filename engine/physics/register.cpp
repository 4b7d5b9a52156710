/*
 * Describes the physics components to a type registry, so that content can set their fields by
 * name. The shared collider fields are registered once and the three shapes build on them through
 * Base, while Rigidbody stands apart. Sizes go through codecs that check the loaded value.
 */
#include "engine/physics/register.h"

#include <fmt/format.h>

#include "engine/core/bounded_field.h"
#include "engine/core/json_reader.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape_colliders.h"

namespace engine {
namespace {

// A box's edge lengths: each of the three at least 0.
class BoxSizeCodec final : public FieldTraits<Vec3> {
 public:
  void Load(const nlohmann::json& value, void* field, LoadContext& ctx) const override {
    Vec3 loaded;
    // Loaded into a local first, so a refused value throws before the component's field is
    // touched: 1, 0, 2 is stored, while 1, -0.5, 2 leaves the old size whole.
    FieldTraits<Vec3>::Load(value, &loaded, ctx);
    if (loaded.x < 0 || loaded.y < 0 || loaded.z < 0)
      throw FieldError(fmt::format("expected three sizes of at least 0, got {}", Excerpt(value.dump())));
    *static_cast<Vec3*>(field) = loaded;
  }
};

}  // namespace

void RegisterPhysicsTypes(TypeRegistry& registry) {
  // Metres; far beyond any battlefield, so a slip of the exponent is refused.
  static const BoundedFloatCodec length(FloatLimit{0, true}, FloatLimit{10000, true});
  // Both codecs are static because the fields below are given their addresses, which must stay
  // valid after this function returns.
  static const BoxSizeCodec boxSize;

  registry.Component<Collider>("Collider")
      .Field("Center", &Collider::center)
      .Field("IsTrigger", &Collider::isTrigger)
      .Field("Enabled", &Collider::enabled_);
  registry.Component<SphereCollider>("SphereCollider").Base<Collider>().Field("Radius", &SphereCollider::radius, {.codec = &length});
  registry.Component<BoxCollider>("BoxCollider").Base<Collider>().Field("Size", &BoxCollider::size, {.codec = &boxSize});
  registry.Component<CapsuleCollider>("CapsuleCollider")
      .Base<Collider>()
      .Field("Radius", &CapsuleCollider::radius, {.codec = &length})
      .Field("Height", &CapsuleCollider::height, {.codec = &length});
  registry.Component<Rigidbody>("Rigidbody").Field("Velocity", &Rigidbody::velocity);
}

}  // namespace engine

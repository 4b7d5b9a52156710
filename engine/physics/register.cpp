#include "engine/physics/register.h"

#include <fmt/format.h>

#include "engine/core/bounded_field.h"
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
    FieldTraits<Vec3>::Load(value, &loaded, ctx);
    if (loaded.x < 0 || loaded.y < 0 || loaded.z < 0)
      throw FieldError(fmt::format("expected three sizes of at least 0, got {}", value.dump()));
    *static_cast<Vec3*>(field) = loaded;
  }
};

}  // namespace

void RegisterPhysicsTypes(TypeRegistry& registry) {
  static const BoundedFloatCodec length(FloatLimit{0, true}, std::nullopt);
  static const BoxSizeCodec boxSize;

  TypeInfo& collider = AddComponentType<Collider>(registry, "Collider");
  AddField(collider, "center", &Collider::center, CodecFor<Vec3>());
  AddField(collider, "isTrigger", &Collider::isTrigger, CodecFor<bool>());
  AddField(collider, "enabled", &Collider::enabled_, CodecFor<bool>());

  TypeInfo& sphere = AddComponentType<SphereCollider>(registry, "SphereCollider");
  sphere.base = &collider;
  AddField(sphere, "radius", &SphereCollider::radius, length);

  TypeInfo& box = AddComponentType<BoxCollider>(registry, "BoxCollider");
  box.base = &collider;
  AddField(box, "size", &BoxCollider::size, boxSize);

  TypeInfo& capsule = AddComponentType<CapsuleCollider>(registry, "CapsuleCollider");
  capsule.base = &collider;
  AddField(capsule, "radius", &CapsuleCollider::radius, length);
  AddField(capsule, "height", &CapsuleCollider::height, length);

  registry.Component<Rigidbody>("Rigidbody").Field("velocity", &Rigidbody::velocity);
}

}  // namespace engine

#include "engine/camera/register.h"

#include "engine/core/bounded_field.h"
#include "engine/camera/camera.h"

namespace engine {

void RegisterCameraTypes(TypeRegistry& registry) {
  static const BoundedFloatCodec fieldOfView(FloatLimit{0, false}, FloatLimit{180, false});
  static const BoundedFloatCodec clipDistance(FloatLimit{0, false}, std::nullopt);
  TypeInfo& camera = AddComponentType<Camera>(registry, "Camera");
  AddField(camera, "fieldOfView", &Camera::fieldOfView, fieldOfView);
  AddField(camera, "nearClipPlane", &Camera::nearClipPlane, clipDistance);
  AddField(camera, "farClipPlane", &Camera::farClipPlane, clipDistance);
}

}  // namespace engine

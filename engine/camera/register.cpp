/*
 * Describes the camera's lens fields to the registry, with codecs that check their limits on
 * loading.
 */
#include "engine/camera/register.h"

#include "engine/camera/camera.h"
#include "engine/core/bounded_field.h"
#include "engine/core/reflection.h"

namespace engine {

void RegisterCameraTypes(TypeRegistry& registry) {
  // Static because the fields are given the codecs' addresses, which must outlive this call. Both
  // limits are exclusive: 0 and 180 are refused.
  static const BoundedFloatCodec fieldOfView(FloatLimit{0, false}, FloatLimit{180, false});
  static const BoundedFloatCodec clipDistance(FloatLimit{0, false}, std::nullopt);
  registry.Component<Camera>("Camera")
      .Field("FieldOfView", &Camera::fieldOfView, {.codec = &fieldOfView})
      .Field("NearClipPlane", &Camera::nearClipPlane, {.codec = &clipDistance})
      .Field("FarClipPlane", &Camera::farClipPlane, {.codec = &clipDistance});
}

}  // namespace engine

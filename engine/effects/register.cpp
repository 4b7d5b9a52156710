/*
 * Ties the effect components' content names to their member pointers, one chained Field call per
 * value.
 */
#include "engine/effects/register.h"

#include "engine/core/reflection.h"
#include "engine/effects/light.h"
#include "engine/effects/line_renderer.h"

namespace engine {

void RegisterEffectTypes(TypeRegistry& registry) {
  // These strings are independent of the C++ member names: renaming a member leaves its registered
  // name as it was.
  registry.Component<Light>("Light")
      .Field("Kind", &Light::kind)
      .Field("Color", &Light::color)
      .Field("Intensity", &Light::intensity)
      .Field("Range", &Light::range)
      .Field("Shadows", &Light::shadows);
  registry.Component<LineRenderer>("LineRenderer")
      .Field("Points", &LineRenderer::points)
      .Field("Space", &LineRenderer::space)
      .Field("Width", &LineRenderer::width)
      .Field("Color", &LineRenderer::color);
}

}  // namespace engine

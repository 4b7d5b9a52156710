/*
 * Light accessors over the object's transform, plus a shared list that OnCreate appends to and
 * OnDestroy erases from; All() exposes that list directly, so creating or destroying a light can
 * invalidate a span still held.
 */
#include "engine/effects/light.h"

#include "engine/core/context.h"

#include <algorithm>
#include <vector>

#include "engine/core/transform.h"

namespace engine {
namespace {
std::vector<Light*>& CreatedLights() {
  static InContext<std::vector<Light*>> lights;
  return lights();
}
}  // namespace

Vec3 Light::Direction() const { return transform().Forward(); }
Vec3 Light::Position() const { return transform().Position(); }

std::span<Light* const> Light::All() { return CreatedLights(); }

void Light::SetShadowsOfAll(LightShadows mode) {
  for (Light* light : CreatedLights()) light->shadows = mode;
}

void Light::OnCreate() { CreatedLights().push_back(this); }
void Light::OnDestroy() { std::erase(CreatedLights(), this); }

}  // namespace engine

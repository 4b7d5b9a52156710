#include "engine/camera/camera.h"

#include "engine/core/context.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {

uint64_t NextCameraOrder() {
  static InContext<uint64_t> next{0};
  return ++next();
}

// Active cameras of every world, kept in the order they were made so that Main() does not depend
// on the order in which objects were switched on.
struct ActiveCamera {
  uint64_t order;
  Camera* camera;
};
std::vector<ActiveCamera>& ActiveCameras() {
  static InContext<std::vector<ActiveCamera>> cameras;
  return cameras();
}

}  // namespace

Camera::Camera() : madeOrder_(NextCameraOrder()) {}

Camera* Camera::Main() {
  const World* current = World::Current();
  return current ? MainOf(*current) : nullptr;
}

Camera* Camera::MainOf(const World& world) {
  for (const ActiveCamera& entry : ActiveCameras()) {
    GameObject& object = entry.camera->gameObject();
    if (object.world() == &world && object.CompareTag(kMainCameraTag)) return entry.camera;
  }
  return nullptr;
}

void Camera::OnActivate() {
  // A lens whose far plane is not beyond its near plane projects nothing; the two fields are loaded
  // one at a time, so this is the first place that sees both.
  if (!(farClipPlane > nearClipPlane))
    LogError("{}: Camera.FarClipPlane ({}) must be greater than NearClipPlane ({})", gameObject().Path(),
             farClipPlane, nearClipPlane);
  auto& cameras = ActiveCameras();
  auto at = std::lower_bound(cameras.begin(), cameras.end(), madeOrder_,
                             [](const ActiveCamera& e, uint64_t order) { return e.order < order; });
  cameras.insert(at, {madeOrder_, this});
}

void Camera::OnDeactivate() {
  std::erase_if(ActiveCameras(), [this](const ActiveCamera& e) { return e.camera == this; });
}

PerspectiveCamera Camera::Perspective() const {
  PerspectiveCamera view;
  view.verticalFovDegrees = fieldOfView;
  view.nearPlane = nearClipPlane;
  view.farPlane = farClipPlane;
  view.position = transform().Position();
  view.rotation = transform().Rotation();
  return view;
}

Ray Camera::ScreenPointToRay(Vec2 pixels, Vec2 screenSize) const {
  return engine::ScreenPointToRay(Perspective(), pixels, screenSize);
}

Vec3 Camera::WorldToScreenPoint(Vec3 worldPoint, Vec2 screenSize) const {
  return engine::WorldToScreenPoint(Perspective(), worldPoint, screenSize);
}

}  // namespace engine

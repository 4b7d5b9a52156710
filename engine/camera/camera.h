#pragma once
// The scene's perspective camera: a component whose object's transform places it, with the lens
// authored in content. It owns no maths of its own: the projection, screen-point-to-ray and
// world-to-screen mappings are the renderer's headless free functions (engine/render/camera.h), fed
// from the transform, so what a touch hits is exactly what was drawn under it.
//
// Screen points are in pixels of the screen size given, origin at the bottom left, y up (the input
// model's convention). With no rotation the camera looks down +z with +y up; the world is
// right-handed, so the screen's right is then world -x.
//
// The main camera is the first camera, in the order cameras were made, that is active in the current
// world and whose object is tagged "MainCamera". Main thread only, like everything in a world.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/math/math.h"
#include "engine/render/camera.h"

namespace engine {

class World;

inline constexpr const char* kMainCameraTag = "MainCamera";

class Camera : public Component {
 public:
  Camera();

  float fieldOfView = 60.0f;      // degrees, vertical; content keeps it above 0 and below 180
  float nearClipPlane = 0.3f;     // metres in front of the camera; content keeps it above 0
  float farClipPlane = 1000.0f;   // metres; must exceed nearClipPlane (checked when activated)

  // The active camera tagged "MainCamera" in World::Current(), or null if there is none.
  static Camera* Main();
  // The same in a given world.
  static Camera* MainOf(const World& world);

  // The renderer's view of this camera: lens plus the transform's world position and rotation.
  PerspectiveCamera Perspective() const;
  // The ray from the near plane through a screen point; the direction is of unit length.
  Ray ScreenPointToRay(Vec2 pixels, Vec2 screenSize) const;
  // x, y: the point on the screen in pixels; z: its distance in front of the camera in metres
  // (negative behind it, where x and y mean nothing).
  Vec3 WorldToScreenPoint(Vec3 worldPoint, Vec2 screenSize) const;

  void OnActivate() override;
  void OnDeactivate() override;

 private:
  uint64_t madeOrder_;
};

}  // namespace engine

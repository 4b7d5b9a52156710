#pragma once
// Perspective camera maths, usable without a device: the matrices a renderer needs, and the mapping
// between screen points and the world that touch handling and world-space UI rely on.
//
// A camera with no rotation looks down +z with +y up; the world is right-handed, so the screen's right
// is then world -x. Screen points are in reference pixels across the camera's whole image, origin at
// the bottom left, y up.
#include "engine/math/math.h"
#include "engine/math/ray.h"
#include "engine/render/render_frame.h"

namespace engine {

struct PerspectiveCamera {
  float verticalFovDegrees = 60.0f;
  float nearPlane = 0.3f;   // metres
  float farPlane = 500.0f;  // metres
  Vec3 position;
  Quat rotation;

  Vec3 Forward() const { return rotation * Vec3::Forward(); }
  Vec3 Up() const { return rotation * Vec3::Up(); }
};

Mat4 CameraViewMatrix(const PerspectiveCamera& camera);
// `aspect` is width / height of the image.
Mat4 CameraProjectionMatrix(const PerspectiveCamera& camera, float aspect);
FrameCamera MakeFrameCamera(const PerspectiveCamera& camera, Vec2 screenSize, PixelRect viewport);

// The ray from the camera through a screen point; it starts on the near plane.
Ray ScreenPointToRay(const PerspectiveCamera& camera, Vec2 screenPoint, Vec2 screenSize);
// x and y: the screen point in reference pixels; z: the distance in front of the camera along its
// forward axis, in metres (negative for points behind it, whose x and y mean nothing).
Vec3 WorldToScreenPoint(const PerspectiveCamera& camera, Vec3 worldPoint, Vec2 screenSize);

}  // namespace engine

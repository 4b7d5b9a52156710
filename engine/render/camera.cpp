/*
 * Builds the view and projection matrices of a perspective camera and converts between screen
 * points and world space in both directions. Both conversions put screen y = 0 at the bottom and
 * use the same aspect ratio, so they agree with each other.
 */
#include "engine/render/camera.h"

#include <cmath>

namespace engine {
namespace {

// A screen of no height counts as square, which avoids dividing by zero.
float Aspect(Vec2 screenSize) { return screenSize.y > 0 ? screenSize.x / screenSize.y : 1.0f; }

}  // namespace

Mat4 CameraViewMatrix(const PerspectiveCamera& camera) {
  return Mat4::LookAt(camera.position, camera.position + camera.Forward(), camera.Up());
}

Mat4 CameraProjectionMatrix(const PerspectiveCamera& camera, float aspect) {
  return Mat4::Perspective(camera.verticalFovDegrees * kDegToRad, aspect, camera.nearPlane, camera.farPlane);
}

FrameCamera MakeFrameCamera(const PerspectiveCamera& camera, Vec2 screenSize, PixelRect viewport) {
  return {CameraViewMatrix(camera), CameraProjectionMatrix(camera, Aspect(screenSize)), viewport};
}

Ray ScreenPointToRay(const PerspectiveCamera& camera, Vec2 screenPoint, Vec2 screenSize) {
  // Maps 0 to the width onto -1 to 1: on an 800 wide screen, 400 gives 0. An empty screen gives
  // the centre.
  float ndcX = screenSize.x > 0 ? 2.0f * screenPoint.x / screenSize.x - 1.0f : 0.0f;
  float ndcY = screenSize.y > 0 ? 2.0f * screenPoint.y / screenSize.y - 1.0f : 0.0f;
  float tanHalf = std::tan(camera.verticalFovDegrees * kDegToRad * 0.5f);
  Vec3 forward = camera.Forward();
  Vec3 up = camera.Up();
  Vec3 right = Cross(forward, up).Normalized();
  // Direction with a forward component of 1, so scaling by the near distance lands on the near plane.
  Vec3 through = forward + right * (ndcX * tanHalf * Aspect(screenSize)) + up * (ndcY * tanHalf);
  // The ray starts on the near plane, so hit distances count from there and not from the camera's
  // position.
  return {camera.position + through * camera.nearPlane, through.Normalized()};
}

Vec3 WorldToScreenPoint(const PerspectiveCamera& camera, Vec3 worldPoint, Vec2 screenSize) {
  Mat4 viewProjection = CameraProjectionMatrix(camera, Aspect(screenSize)) * CameraViewMatrix(camera);
  Vec4 clip = viewProjection * Vec4{worldPoint.x, worldPoint.y, worldPoint.z, 1.0f};
  // Measured along the view direction, so it is negative for a point behind the camera.
  float depth = Dot(worldPoint - camera.position, camera.Forward());
  // In the plane through the camera w vanishes and the divide has no useful result.
  if (std::fabs(clip.w) < 1e-12f) return {0, 0, depth};
  return {(clip.x / clip.w * 0.5f + 0.5f) * screenSize.x, (clip.y / clip.w * 0.5f + 0.5f) * screenSize.y, depth};
}

}  // namespace engine

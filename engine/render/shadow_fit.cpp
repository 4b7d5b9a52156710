#include "engine/render/shadow_fit.h"

#include <algorithm>
#include <cmath>

namespace engine {

ShadowProjection FitDirectionalShadow(const Mat4& cameraView, const Mat4& cameraProjection, Vec3 lightDirection,
                                      float shadowDistance, int mapResolution) {
  Mat4 inverseViewProjection = (cameraProjection * cameraView).Inverse();
  Vec3 eye = cameraView.Inverse().TransformPoint(Vec3::Zero());

  // The view's corners on the near plane and where each corner's ray is cut by the shadow distance.
  Vec3 corners[8];
  int n = 0;
  for (float y : {-1.0f, 1.0f})
    for (float x : {-1.0f, 1.0f}) {
      Vec3 nearPoint = inverseViewProjection.TransformPoint({x, y, -1.0f});
      Vec3 farPoint = inverseViewProjection.TransformPoint({x, y, 1.0f});
      Vec3 ray = farPoint - eye;
      float length = ray.Length();
      if (length > shadowDistance && length > 0) farPoint = eye + ray * (shadowDistance / length);
      corners[n++] = nearPoint;
      corners[n++] = farPoint;
    }
  Vec3 centre;
  for (const Vec3& c : corners) centre += c;
  centre = centre / 8.0f;
  float radius = 0;
  for (const Vec3& c : corners) radius = std::max(radius, Distance(c, centre));
  radius = std::max(radius, 1e-3f);

  Vec3 direction = lightDirection.Normalized();
  Vec3 up = std::fabs(direction.y) > 0.99f ? Vec3::Forward() : Vec3::Up();
  // A view of the light's orientation only; the box is then placed in its coordinates, where
  // snapping to texels is a rounding of x and y.
  Mat4 lightView = Mat4::LookAt(Vec3::Zero(), direction, up);
  Vec3 c = lightView.TransformPoint(centre);
  // Snapping moves the box by up to a texel, so it is one texel wider than the sphere on each side:
  // half = radius + texel, texel = 2 * half / resolution.
  float resolution = static_cast<float>(std::max(mapResolution, 4));
  float half = radius / (1.0f - 2.0f / resolution);
  float texel = 2.0f * half / resolution;
  c.x = std::floor(c.x / texel) * texel;
  c.y = std::floor(c.y / texel) * texel;
  // Casters up to one radius further towards the light than the view still throw their shadow in.
  float nearDistance = -c.z - 2.0f * radius;
  float farDistance = -c.z + radius;
  Mat4 projection = Mat4::Orthographic(c.x - half, c.x + half, c.y - half, c.y + half, nearDistance, farDistance);
  return {projection * lightView, texel};
}

}  // namespace engine

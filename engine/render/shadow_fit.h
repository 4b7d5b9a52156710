#pragma once
// Where a directional light's shadow map looks: an orthographic box around the part of the camera's
// view that lies within the shadow distance. The box is a sphere's bounds, so turning the camera does
// not resize it, and its centre moves in whole shadow-map texels, so a moving camera does not make
// shadow edges crawl.
#include "engine/math/math.h"

namespace engine {

struct ShadowProjection {
  Mat4 viewProjection;      // world -> the shadow map's clip space
  float texelSize = 0.0f;   // metres of world one shadow-map texel covers
};

ShadowProjection FitDirectionalShadow(const Mat4& cameraView, const Mat4& cameraProjection, Vec3 lightDirection,
                                      float shadowDistance, int mapResolution);

}  // namespace engine

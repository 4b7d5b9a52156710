#include "engine/effects/line_renderer.h"

#include "engine/core/transform.h"

namespace engine {

void LineRenderer::SetPositions(std::span<const Vec3> positions) { points.assign(positions.begin(), positions.end()); }

Mat4 LineRenderer::PointsToWorld() const {
  return space == LineSpace::Local ? transform().LocalToWorld() : Mat4::Identity();
}

}  // namespace engine

/*
 * Tracks active line renderers in one shared list, joined in OnActivate and left in OnDeactivate,
 * and answers what a frame builder needs: that list through Active() and the matrix that takes a
 * line's points to world space.
 */
#include "engine/effects/line_renderer.h"

#include "engine/core/context.h"

#include "engine/core/active_list.h"
#include "engine/core/transform.h"

namespace engine {
namespace {
ActiveList<LineRenderer>& List() {
  static InContext<ActiveList<LineRenderer>> list;
  return list();
}
}  // namespace

std::span<LineRenderer* const> LineRenderer::Active() { return List().Items(); }
void LineRenderer::OnActivate() { List().Add(this); }
void LineRenderer::OnDeactivate() { List().Remove(this); }

void LineRenderer::SetPositions(std::span<const Vec3> positions) { points.assign(positions.begin(), positions.end()); }

Mat4 LineRenderer::PointsToWorld() const {
  return space == LineSpace::Local ? transform().LocalToWorld() : Mat4::Identity();
}

}  // namespace engine

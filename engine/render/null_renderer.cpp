/*
 * Keeps only each mesh's triangle count, at the position its id names, which is what PlanFrame
 * needs to cost a frame.
 */
#include "engine/render/null_renderer.h"

namespace engine {

MeshId NullRenderer::CreateMesh(const MeshData& mesh) {
  meshTriangles_.push_back(mesh.TriangleCount());
  return MeshId{static_cast<uint32_t>(meshTriangles_.size() - 1)};
}

void NullRenderer::BeginFrame() { stats_ = {}; }

void NullRenderer::Submit(const RenderFrame& frame) {
  PlanFrame(frame, meshTriangles_, plan_);
  stats_ = plan_.stats;
}

}  // namespace engine

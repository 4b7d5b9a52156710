#pragma once
// A renderer with no device: it plans each frame exactly as a device renderer would and reports what
// drawing it would have cost. Headless runs, tests and benchmarks of the frame-building side use it.
#include <cstdint>
#include <vector>

#include "engine/render/frame_plan.h"
#include "engine/render/renderer.h"

namespace engine {

class NullRenderer final : public Renderer {
 public:
  MeshId CreateMesh(const MeshData& mesh) override;
  void SetSpritePage(const PixelImage&) override {}
  void BeginFrame() override;
  void Submit(const RenderFrame& frame) override;
  const RenderStats& Stats() const override { return stats_; }

 private:
  std::vector<uint32_t> meshTriangles_;
  FramePlan plan_;
  RenderStats stats_;
};

}  // namespace engine

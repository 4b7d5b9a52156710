#pragma once
// Particles: round, soft-edged sprites turned to face the camera, blended over the scene.
#include <string>
#include <vector>

#include "engine/backends/gles3/instanced_quad_pass.h"
#include "engine/render/render_frame.h"

namespace engine {

class BillboardPass {
 public:
  bool Create(const GlUnitQuad& quad, std::string& error);
  void Draw(const RenderFrame& frame, const ViewInfo& view);

 private:
  struct Record {
    float centreSize[4];
    float color[4];
  };
  InstancedQuadPass quads_;
  std::vector<Record> staging_;
  GLint viewProjection_ = -1, right_ = -1, up_ = -1;
};

}  // namespace engine

#pragma once
// Soft dark discs on the ground under figures, blended over the opaque scene.
#include <string>
#include <vector>

#include "engine/backends/gles3/instanced_quad_pass.h"
#include "engine/render/render_frame.h"

namespace engine {

class BlobShadowPass {
 public:
  bool Create(const GlUnitQuad& quad, std::string& error);
  void Draw(const RenderFrame& frame, const ViewInfo& view);

 private:
  struct Record {
    float centreRadius[4];
    float alpha;
  };
  InstancedQuadPass quads_;
  std::vector<Record> staging_;
  GLint viewProjection_ = -1;
};

}  // namespace engine

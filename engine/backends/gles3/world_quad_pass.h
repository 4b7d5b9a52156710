#pragma once
// Life bars and markers: camera-facing rectangles in the world, split at the fill amount into a fill
// colour (left) and a back colour (right), in one quad each.
#include <string>
#include <vector>

#include "engine/backends/gles3/instanced_quad_pass.h"
#include "engine/render/render_frame.h"

namespace engine {

class WorldQuadPass {
 public:
  bool Create(const GlUnitQuad& quad, std::string& error);
  void Draw(const RenderFrame& frame, const ViewInfo& view);

 private:
  struct Record {
    float centreFill[4];
    float size[2];
    float fillColor[4];
    float backColor[4];
  };
  InstancedQuadPass quads_;
  std::vector<Record> staging_;
  GLint viewProjection_ = -1, right_ = -1, up_ = -1;
};

}  // namespace engine

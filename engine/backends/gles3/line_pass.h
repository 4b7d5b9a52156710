#pragma once
// Line strips as flat ribbons turned towards the camera, built on the CPU each frame into one
// vertex stream so every strip of the frame goes out in a single draw.
#include <optional>
#include <string>
#include <vector>

#include "engine/backends/gles3/gl_program.h"
#include "engine/backends/gles3/gl_stream_buffer.h"
#include "engine/backends/gles3/instanced_quad_pass.h"
#include "engine/render/frame_plan.h"
#include "engine/render/render_frame.h"

namespace engine {

class LinePass {
 public:
  // Needs a current GL context.
  LinePass();
  LinePass(const LinePass&) = delete;
  LinePass& operator=(const LinePass&) = delete;
  ~LinePass();

  bool Create(std::string& error);
  void Draw(const RenderFrame& frame, const FramePlan& plan, const ViewInfo& view);

 private:
  struct Vertex {
    float position[3];
    float color[4];
  };
  void AddStrip(const RenderFrame& frame, const LineStrip& strip, const ViewInfo& view);

  std::optional<GlProgram> program_;
  GLint viewProjection_ = -1;
  GlStreamBuffer vertices_, indices_;
  GLuint vertexArray_ = 0;
  std::vector<Vertex> vertexStaging_;
  std::vector<uint32_t> indexStaging_;
};

}  // namespace engine

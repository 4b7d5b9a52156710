#pragma once
// The machinery shared by the passes that draw one camera- or ground-aligned quad per item (blob
// shadows, billboards, world quads): a program, a vertex array over the unit quad and a per-instance
// stream buffer. Each such pass packs its own instance records and sets its own uniforms.
#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "engine/backends/gles3/gl_program.h"
#include "engine/backends/gles3/gl_stream_buffer.h"
#include "engine/backends/gles3/gl_unit_quad.h"
#include "engine/math/math.h"

namespace engine {

// Where the camera is and how it is turned, for passes that face things towards it.
struct ViewInfo {
  Mat4 viewProjection;
  Vec3 position;
  Vec3 right;  // screen right, in the world
  Vec3 up;     // screen up, in the world
};

struct InstanceAttribute {
  GLuint location;     // 1 and up; 0 is the quad corner
  GLint components;    // floats
  size_t offset;       // bytes into the instance record
};

class InstancedQuadPass {
 public:
  // Needs a current GL context.
  InstancedQuadPass();
  InstancedQuadPass(const InstancedQuadPass&) = delete;
  InstancedQuadPass& operator=(const InstancedQuadPass&) = delete;
  ~InstancedQuadPass();

  bool Create(const char* name, const char* vertexSource, const char* fragmentSource, const GlUnitQuad& quad,
              std::span<const InstanceAttribute> attributes, size_t stride, std::string& error);
  const GlProgram& Program() const { return *program_; }
  // Uploads `count` records of `stride` bytes and draws them; the program must be in use.
  void Draw(const void* records, size_t count);

 private:
  std::optional<GlProgram> program_;
  GlStreamBuffer instances_;
  GLuint vertexArray_ = 0;
  size_t stride_ = 0;
};

}  // namespace engine

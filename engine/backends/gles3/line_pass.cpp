/*
 * Turns line strips into camera-facing triangles on the CPU. Draw clears the staging vectors,
 * AddStrip appends two vertices per point and six indices per segment, and one indexed draw sends
 * them all. Create has to succeed before Draw, which relies on its program, uniform location and
 * vertex array layout.
 */
#include "engine/backends/gles3/line_pass.h"

#include <cstddef>
#include <cstdint>

namespace engine {
namespace {

constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_color;
uniform mat4 u_viewProjection;
out vec4 v_color;
void main() {
  v_color = a_color;
  gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
in vec4 v_color;
out vec4 o_color;
void main() { o_color = v_color; }
)";

const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(static_cast<uintptr_t>(bytes)); }

}  // namespace

LinePass::LinePass() : vertices_(GL_ARRAY_BUFFER), indices_(GL_ELEMENT_ARRAY_BUFFER) {
  glGenVertexArrays(1, &vertexArray_);
}

LinePass::~LinePass() { glDeleteVertexArrays(1, &vertexArray_); }

bool LinePass::Create(std::string& error) {
  program_ = GlProgram::Build("line", kVertex, kFragment, error);
  if (!program_) return false;
  viewProjection_ = program_->Uniform("u_viewProjection");
  glBindVertexArray(vertexArray_);
  vertices_.Bind();
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, color)));
  indices_.Bind();
  glBindVertexArray(0);
  return true;
}

void LinePass::AddStrip(const RenderFrame& frame, const LineStrip& strip, const ViewInfo& view) {
  const Vec3* p = frame.linePoints.data() + strip.firstPoint;
  const uint32_t n = strip.pointCount;
  // Indices count from the start of the frame's shared vertex list. With 10 vertices already
  // staged, this strip's first segment uses 10, 11, 12 and 11, 13, 12.
  const uint32_t base = static_cast<uint32_t>(vertexStaging_.size());
  // At either end the missing neighbour is replaced by the point itself, so the direction there
  // comes from the one segment that exists.
  for (uint32_t i = 0; i < n; ++i) {
    // The ribbon's side at a point is across both the strip (averaged over the two segments that meet
    // there, so joints close) and the line of sight.
    Vec3 along = (p[i + 1 < n ? i + 1 : i] - p[i > 0 ? i - 1 : i]).Normalized();
    Vec3 side = Cross(along, (view.position - p[i]).Normalized()).Normalized();
    // A normalised side has a squared length near 1, so a value below 0.5 means the cross product
    // gave no usable direction, as can happen when the strip runs straight at the camera. The
    // screen's right stands in for it.
    if (side.LengthSquared() < 0.5f) side = view.right;
    Vec3 offset = side * (strip.width * 0.5f);
    for (Vec3 v : {p[i] - offset, p[i] + offset})
      vertexStaging_.push_back({{v.x, v.y, v.z}, {strip.color.r, strip.color.g, strip.color.b, strip.color.a}});
  }
  for (uint32_t i = 0; i + 1 < n; ++i) {
    uint32_t a = base + 2 * i;
    indexStaging_.insert(indexStaging_.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
  }
}

void LinePass::Draw(const RenderFrame& frame, const FramePlan& plan, const ViewInfo& view) {
  if (plan.lineTriangles == 0) return;
  vertexStaging_.clear();
  indexStaging_.clear();
  for (const LineStrip& strip : frame.lines)
    if (IsValidStrip(frame, strip) && StripTriangles(strip) > 0) AddStrip(frame, strip, view);
  program_->Use();
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, &view.viewProjection.m[0][0]);
  // The element buffer binding is part of vertex array state, so this array is bound before the
  // index buffer is touched.
  glBindVertexArray(vertexArray_);
  vertices_.Upload(vertexStaging_.data(), vertexStaging_.size() * sizeof(Vertex));
  indices_.Upload(indexStaging_.data(), indexStaging_.size() * sizeof(uint32_t));
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexStaging_.size()), GL_UNSIGNED_INT, nullptr);
}

}  // namespace engine

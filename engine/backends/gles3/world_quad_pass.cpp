/*
 * Packs the frame's world quads into one record per instance and draws them through a shared
 * instanced pass. The vertex shader turns each quad towards the camera, and the fragment shader
 * picks one of its two colours. Create has to succeed before Draw, which writes through the
 * uniform locations found there.
 */
#include "engine/backends/gles3/world_quad_pass.h"

#include <cstddef>

namespace engine {
namespace {

// Taking 0.5 off the corner puts a_centreFill.xyz in the middle of the quad: corner (1, 0) with
// size (2, 1) gives offset (1, -0.5), one unit along the camera's right and half a unit against
// its up.
constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 a_corner;
layout(location = 1) in vec4 a_centreFill;
layout(location = 2) in vec2 a_size;
layout(location = 3) in vec4 a_fillColor;
layout(location = 4) in vec4 a_backColor;
uniform mat4 u_viewProjection;
uniform vec3 u_cameraRight;
uniform vec3 u_cameraUp;
out float v_across;
out float v_fill;
out vec4 v_fillColor;
out vec4 v_backColor;
void main() {
  v_across = a_corner.x;
  v_fill = a_centreFill.w;
  v_fillColor = a_fillColor;
  v_backColor = a_backColor;
  vec2 offset = (a_corner - 0.5) * a_size;
  vec3 world = a_centreFill.xyz + u_cameraRight * offset.x + u_cameraUp * offset.y;
  gl_Position = u_viewProjection * vec4(world, 1.0);
}
)";

// The comparison is strict, so a fill of 0 shows no fill colour even at the left edge, where
// v_across is 0.
constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
in float v_across;
in float v_fill;
in vec4 v_fillColor;
in vec4 v_backColor;
out vec4 o_color;
void main() {
  o_color = v_across < v_fill ? v_fillColor : v_backColor;
}
)";

}  // namespace

bool WorldQuadPass::Create(const GlUnitQuad& quad, std::string& error) {
  // Shader location, float count and byte offset of each field; these must agree with the layout
  // lines in kVertex, where location 0 is the corner.
  const InstanceAttribute attributes[] = {{1, 4, offsetof(Record, centreFill)},
                                          {2, 2, offsetof(Record, size)},
                                          {3, 4, offsetof(Record, fillColor)},
                                          {4, 4, offsetof(Record, backColor)}};
  if (!quads_.Create("world quad", kVertex, kFragment, quad, attributes, sizeof(Record), error)) return false;
  viewProjection_ = quads_.Program().Uniform("u_viewProjection");
  right_ = quads_.Program().Uniform("u_cameraRight");
  up_ = quads_.Program().Uniform("u_cameraUp");
  return true;
}

void WorldQuadPass::Draw(const RenderFrame& frame, const ViewInfo& view) {
  if (frame.worldQuads.empty()) return;
  staging_.clear();
  for (const WorldQuad& q : frame.worldQuads) {
    float fill = Clamp01(q.fill);
    staging_.push_back({{q.position.x, q.position.y, q.position.z, fill},
                        {q.size.x, q.size.y},
                        {q.fillColor.r, q.fillColor.g, q.fillColor.b, q.fillColor.a},
                        {q.backColor.r, q.backColor.g, q.backColor.b, q.backColor.a}});
  }
  // The glUniform calls write to the program in use, so this has to come before them.
  quads_.Program().Use();
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, &view.viewProjection.m[0][0]);
  glUniform3f(right_, view.right.x, view.right.y, view.right.z);
  glUniform3f(up_, view.up.x, view.up.y, view.up.z);
  quads_.Draw(staging_.data(), staging_.size());
}

}  // namespace engine

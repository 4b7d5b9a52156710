/*
 * Draws the frame's billboards as instanced quads that the vertex shader spreads along the
 * camera's right and up axes. Create builds the program and looks up its uniforms, and must
 * succeed before Draw is called. Draw repacks the billboards into staging_, sets the uniforms and
 * issues them together. Blending and depth state are left to the caller.
 */
#include "engine/backends/gles3/billboard_pass.h"

#include <cstddef>

namespace engine {
namespace {

// The corner is remapped from 0..1 to -1..1 and scaled by half the size, so size is the full
// width. With size 2, corner (1, 0) lands one unit right of the centre and one unit down.
constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 a_corner;
layout(location = 1) in vec4 a_centreSize;
layout(location = 2) in vec4 a_color;
uniform mat4 u_viewProjection;
uniform vec3 u_cameraRight;
uniform vec3 u_cameraUp;
out vec2 v_offset;
out vec4 v_color;
void main() {
  v_offset = a_corner * 2.0 - 1.0;
  v_color = a_color;
  vec3 world = a_centreSize.xyz + (u_cameraRight * v_offset.x + u_cameraUp * v_offset.y) * (0.5 * a_centreSize.w);
  gl_Position = u_viewProjection * vec4(world, 1.0);
}
)";

// Opaque up to half the radius, then fading: at 0.75 the alpha is halved. The quad's corners lie
// beyond radius 1, so they reach zero and are discarded.
constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
in vec2 v_offset;
in vec4 v_color;
out vec4 o_color;
void main() {
  float alpha = v_color.a * (1.0 - smoothstep(0.5, 1.0, length(v_offset)));
  if (alpha <= 0.004) discard;
  o_color = vec4(v_color.rgb, alpha);
}
)";

}  // namespace

bool BillboardPass::Create(const GlUnitQuad& quad, std::string& error) {
  // The locations and float counts must match the shader's layout qualifiers.
  const InstanceAttribute attributes[] = {{1, 4, offsetof(Record, centreSize)}, {2, 4, offsetof(Record, color)}};
  if (!quads_.Create("billboard", kVertex, kFragment, quad, attributes, sizeof(Record), error)) return false;
  viewProjection_ = quads_.Program().Uniform("u_viewProjection");
  right_ = quads_.Program().Uniform("u_cameraRight");
  up_ = quads_.Program().Uniform("u_cameraUp");
  return true;
}

void BillboardPass::Draw(const RenderFrame& frame, const ViewInfo& view) {
  if (frame.billboards.empty()) return;
  staging_.clear();
  for (const Billboard& b : frame.billboards)
    staging_.push_back({{b.position.x, b.position.y, b.position.z, b.size}, {b.color.r, b.color.g, b.color.b, b.color.a}});
  // glUniform calls act on the current program, so it has to be in use first.
  quads_.Program().Use();
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, &view.viewProjection.m[0][0]);
  glUniform3f(right_, view.right.x, view.right.y, view.right.z);
  glUniform3f(up_, view.up.x, view.up.y, view.up.z);
  quads_.Draw(staging_.data(), staging_.size());
}

}  // namespace engine

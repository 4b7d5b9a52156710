/*
 * Draws the frame's blob shadows as instanced quads lying flat in the world's XZ plane, with a
 * black disc shaded into each. Create must succeed before Draw, which packs the shadows into
 * staging_ and draws them in one go. Blending and depth offset are set by the caller.
 */
#include "engine/backends/gles3/blob_shadow_pass.h"

#include <cstddef>

namespace engine {
namespace {

// The offset runs from -1 to 1 and is multiplied by the radius itself, so a radius of 0.5 covers a
// square one unit wide.
constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 a_corner;
layout(location = 1) in vec4 a_centreRadius;
layout(location = 2) in float a_alpha;
uniform mat4 u_viewProjection;
out vec2 v_offset;
out float v_alpha;
void main() {
  v_offset = a_corner * 2.0 - 1.0;
  v_alpha = a_alpha;
  // Lifted a couple of centimetres so the disc never sinks into the ground it lies on.
  vec3 world = a_centreRadius.xyz + vec3(v_offset.x, 0.0, v_offset.y) * a_centreRadius.w + vec3(0.0, 0.02, 0.0);
  gl_Position = u_viewProjection * vec4(world, 1.0);
}
)";

// Full strength up to 0.35 of the radius, half at 0.675 and zero at the rim, so the square's
// corners stay invisible.
constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
in vec2 v_offset;
in float v_alpha;
out vec4 o_color;
void main() {
  float alpha = v_alpha * (1.0 - smoothstep(0.35, 1.0, length(v_offset)));
  o_color = vec4(0.0, 0.0, 0.0, alpha);
}
)";

}  // namespace

bool BlobShadowPass::Create(const GlUnitQuad& quad, std::string& error) {
  const InstanceAttribute attributes[] = {{1, 4, offsetof(Record, centreRadius)}, {2, 1, offsetof(Record, alpha)}};
  if (!quads_.Create("blob shadow", kVertex, kFragment, quad, attributes, sizeof(Record), error)) return false;
  viewProjection_ = quads_.Program().Uniform("u_viewProjection");
  return true;
}

void BlobShadowPass::Draw(const RenderFrame& frame, const ViewInfo& view) {
  if (frame.blobShadows.empty()) return;
  // Clearing keeps the vector's capacity, so later frames can refill it without allocating.
  staging_.clear();
  for (const BlobShadow& b : frame.blobShadows)
    staging_.push_back({{b.position.x, b.position.y, b.position.z, b.radius}, b.alpha});
  quads_.Program().Use();
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, &view.viewProjection.m[0][0]);
  quads_.Draw(staging_.data(), staging_.size());
}

}  // namespace engine

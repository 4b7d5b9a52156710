/*
 * Draws mesh instances out of one instance buffer that Upload fills in plan order. Each draw
 * method walks the plan's batches and has BindForInstances aim the mesh's attributes at the
 * batch's first record. Opaque records start at batch.first, translucent ones follow them, and
 * shadow casters are the leading casterCount records. Upload therefore has to run before the
 * draws, with the same plan. Depth testing, blending and culling are not set here, so the caller's
 * state applies.
 */
#include "engine/backends/gles3/mesh_pass.h"

#include <cstring>

namespace engine {
namespace {

// Both programs share these inputs, so one set of attribute locations serves the lit and the depth
// draws. The model matrix takes four locations, one per column.
constexpr const char* kInstancedHeader = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_model0;
layout(location = 3) in vec4 a_model1;
layout(location = 4) in vec4 a_model2;
layout(location = 5) in vec4 a_model3;
layout(location = 6) in vec4 a_color;
layout(location = 7) in vec4 a_params;
)";

// With a scale of 2 along x, the normal's x is divided by 4 and then multiplied by 2, which leaves
// the half that an inverse transpose would give. The shadow coordinate is mapped from -1..1 to
// 0..1 without a division by w, so the light's projection has to be orthographic.
const std::string kLitVertex = std::string(kInstancedHeader) + R"(
uniform mat4 u_viewProjection;
uniform mat4 u_lightViewProjection;
uniform float u_normalOffset;
out vec3 v_normal;
out vec4 v_color;
out vec3 v_shadowCoord;
out float v_receivesShadow;
void main() {
  mat4 model = mat4(a_model0, a_model1, a_model2, a_model3);
  mat3 linear = mat3(model);
  // For rotation times scale, the inverse transpose is the matrix itself with each axis divided by its
  // squared scale, which spares a matrix inverse per vertex.
  vec3 scaleSquared = vec3(dot(linear[0], linear[0]), dot(linear[1], linear[1]), dot(linear[2], linear[2]));
  vec3 normal = normalize(linear * (a_normal / scaleSquared));
  vec4 world = model * vec4(a_position, 1.0);
  vec4 shadowClip = u_lightViewProjection * vec4(world.xyz + normal * u_normalOffset, 1.0);
  v_shadowCoord = shadowClip.xyz * 0.5 + 0.5;
  v_normal = normal;
  v_color = a_color;
  v_receivesShadow = a_params.x;
  gl_Position = u_viewProjection * world;
}
)";

// Points outside the shadow map count as lit. The depth bias runs from 0.0015 at grazing light to
// 0.0004 when facing it, so a facing of 0.5 gives 0.00095. Strength limits how dark a shadow gets:
// at 0.6, a fully covered point keeps 0.4 of the directional light. Ambient is not shadowed, and
// surfaces turned away skip the lookup because their directional term is already zero.
constexpr const char* kLitFragment = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
uniform sampler2DShadow u_shadowMap;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
uniform float u_shadowsOn;
uniform float u_shadowTexel;
uniform float u_shadowStrength;
in vec3 v_normal;
in vec4 v_color;
in vec3 v_shadowCoord;
in float v_receivesShadow;
out vec4 o_color;

float Lit(vec3 coord, float facing) {
  if (coord.z >= 1.0 || coord.x <= 0.0 || coord.x >= 1.0 || coord.y <= 0.0 || coord.y >= 1.0) return 1.0;
  // Surfaces turned away from the light need more bias against self-shadowing stripes.
  float depth = coord.z - mix(0.0015, 0.0004, facing);
  float sum = 0.0;
  for (int y = -1; y <= 1; ++y)
    for (int x = -1; x <= 1; ++x)
      sum += texture(u_shadowMap, vec3(coord.xy + vec2(float(x), float(y)) * u_shadowTexel, depth));
  return sum / 9.0;
}

void main() {
  vec3 normal = normalize(v_normal);
  float facing = max(dot(normal, -u_lightDirection), 0.0);
  float light = 1.0;
  if (u_shadowsOn > 0.5 && v_receivesShadow > 0.5 && facing > 0.0)
    light = mix(1.0, Lit(v_shadowCoord, facing), u_shadowStrength);
  o_color = vec4(v_color.rgb * (u_ambient + u_lightColor * facing * light), v_color.a);
}
)";

const std::string kDepthVertex = std::string(kInstancedHeader) + R"(
uniform mat4 u_lightViewProjection;
void main() {
  mat4 model = mat4(a_model0, a_model1, a_model2, a_model3);
  gl_Position = u_lightViewProjection * model * vec4(a_position, 1.0);
}
)";

// Depth is written by the fixed pipeline, so the fragment stage has no output.
constexpr const char* kDepthFragment = R"(#version 300 es
void main() {}
)";

// A mirrored instance's triangles wind clockwise on screen when they face the viewer.
void FrontFaceOf(const MeshBatch& batch) { glFrontFace(batch.mirrored ? GL_CW : GL_CCW); }

}  // namespace

MeshPass::MeshPass() : instances_(GL_ARRAY_BUFFER) {}

bool MeshPass::Create(std::string& error) {
  lit_ = GlProgram::Build("lit mesh", kLitVertex.c_str(), kLitFragment, error);
  if (!lit_) return false;
  depth_ = GlProgram::Build("shadow depth", kDepthVertex.c_str(), kDepthFragment, error);
  if (!depth_) return false;
  // Uniform locations stay fixed once a program is linked, so they are looked up here once and
  // reused for each frame.
  litViewProjection_ = lit_->Uniform("u_viewProjection");
  litLightViewProjection_ = lit_->Uniform("u_lightViewProjection");
  litLightDirection_ = lit_->Uniform("u_lightDirection");
  litLightColor_ = lit_->Uniform("u_lightColor");
  litAmbient_ = lit_->Uniform("u_ambient");
  litShadowsOn_ = lit_->Uniform("u_shadowsOn");
  litShadowTexel_ = lit_->Uniform("u_shadowTexel");
  litNormalOffset_ = lit_->Uniform("u_normalOffset");
  litShadowStrength_ = lit_->Uniform("u_shadowStrength");
  litShadowMap_ = lit_->Uniform("u_shadowMap");
  depthLightViewProjection_ = depth_->Uniform("u_lightViewProjection");
  return true;
}

void MeshPass::Upload(const RenderFrame& frame, const FramePlan& plan) {
  // Record i holds instance plan.instanceOrder[i], which lets the plan's batch ranges index this
  // buffer directly.
  staging_.resize(plan.instanceOrder.size());
  for (size_t i = 0; i < plan.instanceOrder.size(); ++i) {
    const MeshInstance& instance = frame.meshes[plan.instanceOrder[i]];
    MeshInstanceGpu& gpu = staging_[i];
    // This needs the matrix's floats to be contiguous and stored column by column, since the
    // shader reads them as four column vectors.
    std::memcpy(gpu.model, &instance.world.m[0][0], sizeof(gpu.model));
    gpu.color[0] = instance.color.r;
    gpu.color[1] = instance.color.g;
    gpu.color[2] = instance.color.b;
    gpu.color[3] = instance.color.a;
    // The fragment shader tests this flag against 0.5. It is the same for all vertices of an
    // instance, so interpolation leaves it unchanged.
    gpu.params[0] = instance.receivesShadow ? 1.0f : 0.0f;
    gpu.params[1] = gpu.params[2] = gpu.params[3] = 0.0f;
  }
  instances_.Upload(staging_.data(), staging_.size() * sizeof(MeshInstanceGpu));
}

void MeshPass::DrawShadowCasters(const FramePlan& plan, const std::vector<GlMesh>& meshes,
                                 const Mat4& lightViewProjection) {
  depth_->Use();
  glUniformMatrix4fv(depthLightViewProjection_, 1, GL_FALSE, &lightViewProjection.m[0][0]);
  for (const MeshBatch& batch : plan.batches) {
    if (batch.casterCount == 0) continue;
    const GlMesh& mesh = meshes[batch.mesh.index];
    // GLES 3.0 draws have no base instance parameter, so the starting record has to be set through
    // the attribute pointers before each draw.
    mesh.BindForInstances(batch.first);
    FrontFaceOf(batch);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.IndexCount(), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(batch.casterCount));
  }
  // Winding is global GL state. Without this, a mirrored last batch would leave clockwise fronts
  // for whatever is drawn next.
  glFrontFace(GL_CCW);
}

void MeshPass::SetLighting(const MeshLighting& l) {
  // glUniform calls write to the program in use, so this comes before them.
  lit_->Use();
  glUniformMatrix4fv(litViewProjection_, 1, GL_FALSE, &l.viewProjection.m[0][0]);
  glUniformMatrix4fv(litLightViewProjection_, 1, GL_FALSE, &l.lightViewProjection.m[0][0]);
  glUniform3f(litLightDirection_, l.lightDirection.x, l.lightDirection.y, l.lightDirection.z);
  glUniform3f(litLightColor_, l.lightColor.r, l.lightColor.g, l.lightColor.b);
  glUniform3f(litAmbient_, l.ambient.r, l.ambient.g, l.ambient.b);
  glUniform1f(litShadowsOn_, l.shadows ? 1.0f : 0.0f);
  glUniform1f(litShadowTexel_, l.shadowTexel);
  glUniform1f(litNormalOffset_, l.normalOffset);
  glUniform1f(litShadowStrength_, l.shadowStrength);
  // UiPass puts its sprite page on unit 1 too, so the shadow map has to be bound again for each
  // lit draw pass. Unit 0 is made active again afterwards, so that later binds which choose no
  // unit do not replace the shadow map.
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, l.shadowMap);
  glUniform1i(litShadowMap_, 1);
  glActiveTexture(GL_TEXTURE0);
}

void MeshPass::DrawOpaque(const FramePlan& plan, const std::vector<GlMesh>& meshes, const MeshLighting& lighting) {
  SetLighting(lighting);
  for (const MeshBatch& batch : plan.batches) {
    if (batch.opaqueCount == 0) continue;
    const GlMesh& mesh = meshes[batch.mesh.index];
    mesh.BindForInstances(batch.first);
    FrontFaceOf(batch);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.IndexCount(), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(batch.opaqueCount));
  }
  glFrontFace(GL_CCW);
}

void MeshPass::DrawTranslucent(const FramePlan& plan, const std::vector<GlMesh>& meshes,
                               const MeshLighting& lighting) {
  // Lighting is set again rather than taken over from DrawOpaque, so other programs may run
  // between the two passes.
  SetLighting(lighting);
  for (const MeshBatch& batch : plan.batches) {
    if (batch.translucentCount == 0) continue;
    const GlMesh& mesh = meshes[batch.mesh.index];
    // Translucent records sit right after the opaque ones. With first 20, opaqueCount 5 and
    // translucentCount 3, this draws records 25 to 27.
    mesh.BindForInstances(batch.first + batch.opaqueCount);
    FrontFaceOf(batch);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.IndexCount(), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(batch.translucentCount));
  }
  glFrontFace(GL_CCW);
}

}  // namespace engine

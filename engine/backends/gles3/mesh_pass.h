#pragma once
// Draws the frame's mesh instances as the plan grouped them: one instanced draw per mesh and pass.
// Every instance of the frame is written once into one instance buffer, in plan order; the shadow,
// opaque and translucent draws each read their range of it.
#include <optional>
#include <string>
#include <vector>

#include "engine/backends/gles3/gl_mesh.h"
#include "engine/backends/gles3/gl_program.h"
#include "engine/backends/gles3/gl_stream_buffer.h"
#include "engine/render/frame_plan.h"
#include "engine/render/render_frame.h"

namespace engine {

// What the lit shader needs to know about the light and the shadow map for a frame.
struct MeshLighting {
  Mat4 viewProjection;
  Mat4 lightViewProjection;
  Vec3 lightDirection;
  Color lightColor;  // already multiplied by the intensity
  Color ambient;
  bool shadows = false;
  float shadowTexel = 0;     // shadow-map texel, in texture coordinates
  float normalOffset = 0;    // metres a receiver is pushed along its normal before the shadow lookup
  float shadowStrength = 1;
  GLuint shadowMap = 0;
};

class MeshPass {
 public:
  // Needs a current GL context.
  MeshPass();
  bool Create(std::string& error);

  GLuint InstanceBuffer() const { return instances_.Id(); }
  // Packs every planned instance into the instance buffer.
  void Upload(const RenderFrame& frame, const FramePlan& plan);
  void DrawShadowCasters(const FramePlan& plan, const std::vector<GlMesh>& meshes, const Mat4& lightViewProjection);
  void DrawOpaque(const FramePlan& plan, const std::vector<GlMesh>& meshes, const MeshLighting& lighting);
  void DrawTranslucent(const FramePlan& plan, const std::vector<GlMesh>& meshes, const MeshLighting& lighting);

 private:
  void SetLighting(const MeshLighting& lighting);

  std::optional<GlProgram> lit_, depth_;
  GLint litViewProjection_ = -1, litLightViewProjection_ = -1, litLightDirection_ = -1, litLightColor_ = -1,
        litAmbient_ = -1, litShadowsOn_ = -1, litShadowTexel_ = -1, litNormalOffset_ = -1,
        litShadowStrength_ = -1, litShadowMap_ = -1, depthLightViewProjection_ = -1;
  GlStreamBuffer instances_;
  std::vector<MeshInstanceGpu> staging_;
};

}  // namespace engine

#pragma once
// ===== OpenGL ES 3.0 renderer =====================================================================
// Draws RenderFrames with GLES 3.0 and GLSL ES 3.00 only, so the same code serves WebGL 2. It executes
// the frame plan of engine/render (frame_plan.h): one instanced draw per mesh for the shadow map, the
// opaque and the translucent passes, then one draw each for blob shadows, lines, billboards, world
// quads and the UI (font and sprite pages bound together), whatever the number of objects.
//
// Lighting is one directional light plus ambient, computed in display colour space, so authored
// colours show as authored in full light. Soft shadows come from a depth map fitted around the view
// (shadow_fit.h) and read with a 3x3 kernel of hardware-filtered comparisons.
//
// Owns: the GL objects it creates (meshes, programs, buffers, textures, the shadow map). Needs a
// current GLES 3 context on the calling thread for its whole life, from Create to destruction; the
// window backend (engine/backends/sdl) provides one. Reads a font atlas that must outlive it.
// May call: GL, engine/render, engine/core (log). Must not: create windows or contexts, read input.
// =================================================================================================
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backends/gles3/billboard_pass.h"
#include "engine/backends/gles3/blob_shadow_pass.h"
#include "engine/backends/gles3/gl_mesh.h"
#include "engine/backends/gles3/gl_unit_quad.h"
#include "engine/backends/gles3/line_pass.h"
#include "engine/backends/gles3/mesh_pass.h"
#include "engine/backends/gles3/shadow_map.h"
#include "engine/backends/gles3/ui_pass.h"
#include "engine/backends/gles3/world_quad_pass.h"
#include "engine/render/font_atlas.h"
#include "engine/render/frame_plan.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"

namespace engine {

struct Gles3RendererSettings {
  int shadowMapSize = 2048;  // texels on a side
};

class Gles3Renderer final : public Renderer {
 public:
  // Checks the context and builds every program; on failure returns nothing and says why in `error`.
  static std::unique_ptr<Gles3Renderer> Create(const FontAtlas& atlas, const Gles3RendererSettings& settings,
                                               std::string& error);
  ~Gles3Renderer() override;

  MeshId CreateMesh(const MeshData& mesh) override;
  void SetSpritePage(const PixelImage& pixels) override { uiPass_.SetSpritePage(pixels); }
  void BeginFrame() override;
  void Submit(const RenderFrame& frame) override;
  const RenderStats& Stats() const override { return stats_; }

  // Reads back the camera viewport of the last submitted frame, before it is presented.
  void CaptureViewport(PixelImage& out) const;
  // Returns once the GPU (or Mesa's rasteriser threads) has finished every submitted draw.
  void WaitForGpu() const;

 private:
  explicit Gles3Renderer(const FontAtlas& atlas);
  bool Initialise(const Gles3RendererSettings& settings, std::string& error);

  GlUnitQuad unitQuad_;
  MeshPass meshPass_;
  BlobShadowPass blobShadowPass_;
  LinePass linePass_;
  BillboardPass billboardPass_;
  WorldQuadPass worldQuadPass_;
  UiPass uiPass_;
  ShadowMap shadowMap_;
  std::vector<GlMesh> meshes_;
  std::vector<uint32_t> meshTriangles_;
  FramePlan plan_;
  RenderStats stats_;
  PixelRect lastViewport_;
  bool reportedGlError_ = false;
};

}  // namespace engine

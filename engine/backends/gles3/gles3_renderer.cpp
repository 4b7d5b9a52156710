/*
 * Renders a planned frame through a fixed sequence of passes into the default framebuffer. Create
 * checks the context and builds the passes, CreateMesh hands out ids, and Submit plans and draws
 * one frame. The passes share GL state that Submit sets between them, so their order and the state
 * changes around them belong together. CaptureViewport reads back the area that the last Submit
 * drew to.
 */
#include "engine/backends/gles3/gles3_renderer.h"

#include <GLES3/gl3.h>

#include <cstring>

#include "engine/core/log.h"
#include "engine/render/shadow_fit.h"

namespace engine {
namespace {

// Matrices are indexed column first. The rows of the view's rotation are the camera's axes in
// world space, so right and up are read across the columns without inverting; the position needs
// the inverse, applied to the view-space origin.
ViewInfo MakeViewInfo(const FrameCamera& camera) {
  const Mat4& v = camera.view;
  ViewInfo info;
  info.viewProjection = camera.projection * v;
  info.position = v.Inverse().TransformPoint(Vec3::Zero());
  info.right = {v.m[0][0], v.m[1][0], v.m[2][0]};
  info.up = {v.m[0][1], v.m[1][1], v.m[2][1]};
  return info;
}

void SetBlending(bool on) {
  if (on) {
    glEnable(GL_BLEND);
    // The destination keeps an alpha of 1 under blended layers, so a read-back frame is opaque.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  } else {
    glDisable(GL_BLEND);
  }
}

}  // namespace

Gles3Renderer::Gles3Renderer(const FontAtlas& atlas) : uiPass_(atlas) {}

Gles3Renderer::~Gles3Renderer() = default;

// The version is tested before the renderer is constructed. On failure the result is null and
// error says why; a half-initialised renderer is destroyed on return.
std::unique_ptr<Gles3Renderer> Gles3Renderer::Create(const FontAtlas& atlas, const Gles3RendererSettings& settings,
                                                     std::string& error) {
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  if (!version || (!std::strstr(version, "OpenGL ES 3") && !std::strstr(version, "WebGL 2"))) {
    error = std::string("the renderer needs an OpenGL ES 3 context; the current one is ") +
            (version ? version : "missing");
    return nullptr;
  }
  std::unique_ptr<Gles3Renderer> renderer(new Gles3Renderer(atlas));
  if (!renderer->Initialise(settings, error)) return nullptr;
  return renderer;
}

bool Gles3Renderer::Initialise(const Gles3RendererSettings& settings, std::string& error) {
  if (settings.shadowMapSize < 64 || settings.shadowMapSize > 8192) {
    error = "the shadow map size must be between 64 and 8192 texels";
    return false;
  }
  // Evaluation stops at the first pass that fails, so error keeps that pass's message.
  return meshPass_.Create(error) && blobShadowPass_.Create(unitQuad_, error) && linePass_.Create(error) &&
         billboardPass_.Create(unitQuad_, error) && worldQuadPass_.Create(unitQuad_, error) &&
         uiPass_.Create(error) && shadowMap_.Create(settings.shadowMapSize, error);
}

// The id is the index into both meshes_ and meshTriangles_, so the two must grow together and keep
// their order. Call it after Initialise has set up the mesh pass, whose instance buffer each mesh
// refers to.
MeshId Gles3Renderer::CreateMesh(const MeshData& mesh) {
  meshes_.emplace_back(mesh, meshPass_.InstanceBuffer());
  meshTriangles_.push_back(mesh.TriangleCount());
  return MeshId{static_cast<uint32_t>(meshes_.size() - 1)};
}

void Gles3Renderer::BeginFrame() { stats_ = {}; }

// Plans the frame, then draws the shadow map, opaque meshes, blended layers and UI, in that order.
void Gles3Renderer::Submit(const RenderFrame& frame) {
  PlanFrame(frame, meshTriangles_, plan_);
  stats_ = plan_.stats;
  const PixelRect& vp = frame.camera.viewport;
  lastViewport_ = vp;
  const ViewInfo view = MakeViewInfo(frame.camera);

  // Letterbox bars first, then the camera's own clear inside its viewport.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // glClear obeys the scissor and the write masks, so these are reset to let the clear reach the
  // whole framebuffer.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glViewport(0, 0, frame.framebufferWidth, frame.framebufferHeight);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  // Uploaded once, ahead of the shadow, opaque and translucent draws that use the same plan.
  meshPass_.Upload(frame, plan_);

  MeshLighting lighting;
  lighting.viewProjection = view.viewProjection;
  lighting.lightDirection = frame.light.direction.Normalized();
  lighting.lightColor = {frame.light.color.r * frame.light.intensity, frame.light.color.g * frame.light.intensity,
                         frame.light.color.b * frame.light.intensity, 1};
  lighting.ambient = frame.light.ambient;
  lighting.shadowMap = shadowMap_.Texture();
  lighting.shadowStrength = Clamp01(frame.light.shadowStrength);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  SetBlending(false);
  if (plan_.shadowPass) {
    ShadowProjection shadow = FitDirectionalShadow(frame.camera.view, frame.camera.projection,
                                                   lighting.lightDirection, frame.light.shadowDistance,
                                                   shadowMap_.Size());
    shadowMap_.BeginRendering();
    // Back faces into the map and a slope-scaled offset: lit faces then never shadow themselves.
    glCullFace(GL_FRONT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    meshPass_.DrawShadowCasters(plan_, meshes_, shadow.viewProjection);
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Returns to the default framebuffer; without this the scene would go on into the shadow map's
    // target.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    lighting.shadows = true;
    lighting.lightViewProjection = shadow.viewProjection;
    // One texel in texture coordinates: a map 1024 texels wide gives 1/1024. The normal offset
    // below is scaled from the projection's texelSize instead.
    lighting.shadowTexel = 1.0f / static_cast<float>(shadowMap_.Size());
    lighting.normalOffset = 1.5f * shadow.texelSize;
  }

  glViewport(vp.x, vp.y, vp.width, vp.height);
  // The viewport does not limit glClear but the scissor does, so the bars outside it stay black.
  glScissor(vp.x, vp.y, vp.width, vp.height);
  glEnable(GL_SCISSOR_TEST);
  glClearColor(frame.clearColor.r, frame.clearColor.g, frame.clearColor.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  // Undoes the front-face culling that the shadow pass may have left set.
  glCullFace(GL_BACK);
  meshPass_.DrawOpaque(plan_, meshes_, lighting);

  // Everything after the opaque meshes is blended and tested against, but does not write, depth.
  glDepthMask(GL_FALSE);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);
  SetBlending(true);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // The negative offset pulls the discs towards the viewer in depth, so they win against the
  // ground just beneath them.
  glPolygonOffset(-1.0f, -2.0f);
  blobShadowPass_.Draw(frame, view);
  glDisable(GL_POLYGON_OFFSET_FILL);
  linePass_.Draw(frame, plan_, view);
  // Culling is on only for the translucent meshes; the flat quads and lines around them are drawn
  // without it.
  glEnable(GL_CULL_FACE);
  meshPass_.DrawTranslucent(plan_, meshes_, lighting);
  glDisable(GL_CULL_FACE);
  billboardPass_.Draw(frame, view);
  worldQuadPass_.Draw(frame, view);

  // The UI is drawn last and without a depth test, so scene geometry cannot hide it.
  glDisable(GL_DEPTH_TEST);
  uiPass_.Draw(frame, plan_);

  glDisable(GL_SCISSOR_TEST);
  // Depth writes were off for the blended passes; leaving them off would make a later depth clear
  // do nothing.
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
  GLenum glError = glGetError();
  // The flag stays set for the renderer's lifetime, so an error repeated each frame does not flood
  // the log.
  if (glError != GL_NO_ERROR && !reportedGlError_) {
    reportedGlError_ = true;
    LogError("GLES3 renderer: GL error 0x{:04X} while drawing a frame (reported once)", glError);
  }
}

// Uses the viewport stored by the last Submit and resizes out to match, at 4 bytes per pixel. An
// empty viewport gives an empty image and no GL read.
void Gles3Renderer::CaptureViewport(PixelImage& out) const {
  const PixelRect& vp = lastViewport_;
  out.width = vp.width;
  out.height = vp.height;
  out.rgba.resize(static_cast<size_t>(vp.width) * static_cast<size_t>(vp.height) * 4);
  if (out.rgba.empty()) return;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Rows are packed without padding, as the flip below assumes; afterwards the GL default of 4 is
  // put back.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(vp.x, vp.y, vp.width, vp.height, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  // GL reads bottom row first; images are stored top row first.
  const size_t row = static_cast<size_t>(vp.width) * 4;
  std::vector<uint8_t> swap(row);
  // Swaps rows from the outside in and stops at the middle: with 5 rows, 0 and 4 then 1 and 3
  // change places, and row 2 stays.
  for (int y = 0; y < vp.height / 2; ++y) {
    uint8_t* top = out.rgba.data() + static_cast<size_t>(y) * row;
    uint8_t* bottom = out.rgba.data() + static_cast<size_t>(vp.height - 1 - y) * row;
    std::memcpy(swap.data(), top, row);
    std::memcpy(top, bottom, row);
    std::memcpy(bottom, swap.data(), row);
  }
}

// Blocks the calling thread until the GPU has finished the commands issued so far.
void Gles3Renderer::WaitForGpu() const { glFinish(); }

}  // namespace engine

#pragma once
// ===== Scene to frame ============================================================================
// Each frame, walks what is active in a world and fills a RenderFrame (engine/render) for any
// renderer: the main camera (engine/camera), the first directional light (engine/effects) with its
// shadow mode, the scene's RenderSettings, every MeshRenderer as an instance of the renderer's unit
// primitive under its object's world transform, BlobShadowRenderers, ParticleSystems as billboards
// (tinted by a ParticleRenderer on the same object), line renderers as ribbons and WorldSpaceImages
// as camera-facing quads.
//
// A world with no main camera draws nothing but its sky (said once in the log); with no directional
// light, surfaces get the ambient light alone and nothing casts a shadow. Point lights are not drawn:
// the renderer lights with one directional light.
//
// Owns: the six primitive meshes it made in the renderer, and scratch lists that stop growing once
// they have seen the largest frame. May call: engine/core, render, camera, effects, particles, ui.
// Must not: include a device header, change the scene, know of the game. Main thread only.
// =================================================================================================
#include <array>
#include <vector>

#include "engine/core/world.h"
#include "engine/math/math.h"
#include "engine/render/procedural_meshes.h"
#include "engine/render/render_frame.h"
#include "engine/render/renderer.h"

namespace engine {

// Where the frame goes: the framebuffer, the letter-boxed viewport in it, and the reference size the
// camera's screen points and the UI are measured in.
struct FrameTarget {
  int framebufferWidth = 0;
  int framebufferHeight = 0;
  PixelRect viewport;
  Vec2 referenceSize{1080, 1920};
};

class SceneFrameBuilder {
 public:
  // Makes the primitive meshes in `renderer`, which must outlive the frames built for it.
  explicit SceneFrameBuilder(Renderer& renderer);

  // Replaces `frame`'s contents with `world` as it stands now.
  void Build(const World& world, const FrameTarget& target, RenderFrame& frame);

  MeshId Mesh(PrimitiveShape shape) const { return meshes_[static_cast<size_t>(shape)]; }

 private:
  bool AddCamera(const World& world, const FrameTarget& target, RenderFrame& frame);
  void AddLight(const World& world, RenderFrame& frame) const;
  void AddMeshes(const World& world, RenderFrame& frame) const;
  void AddBlobShadows(const World& world, RenderFrame& frame) const;
  void AddParticles(const World& world, RenderFrame& frame) const;
  void AddLines(const World& world, RenderFrame& frame);
  void AddWorldImages(const World& world, RenderFrame& frame) const;

  std::array<MeshId, kPrimitiveShapeCount> meshes_;
  std::vector<Vec3> linePoints_;
  bool reportedNoCamera_ = false;
};

}  // namespace engine

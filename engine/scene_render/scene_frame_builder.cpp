/*
 * Turns one world's active components into a RenderFrame. Build resets the frame, applies the
 * scene's settings, then finds the camera; without one it stops there, leaving just the sky colour
 * to show. Otherwise each Add step walks a class-wide list, skips other worlds' entries and
 * appends plain data. The frame and the scratch points are reused between calls to save
 * allocations.
 */
#include "engine/scene_render/scene_frame_builder.h"

#include "engine/camera/camera.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/effects/light.h"
#include "engine/effects/line_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/scene_render/blob_shadow_renderer.h"
#include "engine/scene_render/mesh_renderer.h"
#include "engine/scene_render/particle_renderer.h"
#include "engine/scene_render/render_settings.h"
#include "engine/scene_render/world_space_image.h"

namespace engine {
namespace {

// The class-wide lists hold every world's components; a frame shows one world's.
bool InWorld(const Component& c, const World& world) { return &c.world() == &world; }

// The earliest entry in list order wins; null means this world has none.
template <typename T>
const T* FirstInWorld(std::span<T* const> items, const World& world) {
  for (const T* item : items)
    if (InWorld(*item, world)) return item;
  return nullptr;
}

}  // namespace

// Each mesh id is stored at its shape's enum value, so the enum must stay contiguous from 0 and
// match kPrimitiveShapeCount. CreateMesh copies, so the temporary mesh may die at once.
SceneFrameBuilder::SceneFrameBuilder(Renderer& renderer) {
  for (int i = 0; i < kPrimitiveShapeCount; ++i)
    meshes_[static_cast<size_t>(i)] = renderer.CreateMesh(MakePrimitive(static_cast<PrimitiveShape>(i)));
}

void SceneFrameBuilder::Build(const World& world, const FrameTarget& target, RenderFrame& frame) {
  frame.Clear();  // keeps the arrays' storage
  // The frame is reused, so values set by the last build, such as a sky colour from settings since
  // removed, must be put back to defaults.
  const RenderFrame defaults;
  frame.clearColor = defaults.clearColor;
  frame.light = defaults.light;
  frame.camera = defaults.camera;
  frame.framebufferWidth = target.framebufferWidth;
  frame.framebufferHeight = target.framebufferHeight;
  frame.referenceSize = target.referenceSize;
  if (const RenderSettings* settings = FirstInWorld(RenderSettings::Active(), world)) {
    frame.clearColor = settings->skyColor;
    frame.light.ambient = settings->ambientColor;
    frame.light.shadowDistance = settings->shadowDistance;
    frame.light.shadowStrength = settings->shadowStrength;
  }
  // Settings are applied before this exit, so a frame without a camera still clears to the scene's
  // sky colour.
  if (!AddCamera(world, target, frame)) return;
  AddLight(world, frame);
  AddMeshes(world, frame);
  AddBlobShadows(world, frame);
  AddParticles(world, frame);
  AddLines(world, frame);
  AddWorldImages(world, frame);
}

bool SceneFrameBuilder::AddCamera(const World& world, const FrameTarget& target, RenderFrame& frame) {
  // Set before the search so that the frame has its viewport even when no camera is found.
  frame.camera.viewport = target.viewport;
  const Camera* main = Camera::MainOf(world);
  if (!main) {
    // Scenes load one after another: the one that brings the camera may simply not be in yet.
    if (!reportedNoCamera_ && !world.LoadingScenes()) {
      LogWarning("render: no active camera tagged \"{}\"; only the sky is drawn", kMainCameraTag);
      reportedNoCamera_ = true;
    }
    return false;
  }
  // Finding a camera re-arms the warning: it is logged once per loss, not on every frame.
  reportedNoCamera_ = false;
  frame.camera = MakeFrameCamera(main->Perspective(), target.referenceSize, target.viewport);
  return true;
}

void SceneFrameBuilder::AddLight(const World& world, RenderFrame& frame) const {
  for (const Light* light : Light::All()) {
    // The first active directional light of this world supplies all the values; later ones are
    // ignored.
    if (light->kind != LightKind::Directional || !InWorld(*light, world) || !light->gameObject().ActiveInHierarchy())
      continue;
    frame.light.direction = light->Direction();
    frame.light.color = light->color;
    frame.light.intensity = light->intensity;
    frame.light.shadows = light->shadows == LightShadows::Soft ? ShadowMode::Soft : ShadowMode::None;
    return;
  }
  // With no such light, the default sun of intensity 0.8 would otherwise remain; ambient is left
  // as it was, so surfaces are lit by that alone.
  frame.light.intensity = 0;
  frame.light.shadows = ShadowMode::None;
}

void SceneFrameBuilder::AddMeshes(const World& world, RenderFrame& frame) const {
  for (const MeshRenderer* r : MeshRenderer::Active()) {
    if (!InWorld(*r, world)) continue;
    // Values are matched to MeshInstance by position; the two shadow flags are both bool, so
    // swapping them would still compile.
    frame.meshes.push_back({Mesh(r->shape), r->transform().LocalToWorld(), r->color, r->castShadows, r->receiveShadows});
  }
}

void SceneFrameBuilder::AddBlobShadows(const World& world, RenderFrame& frame) const {
  for (const BlobShadowRenderer* b : BlobShadowRenderer::Active()) {
    if (!InWorld(*b, world)) continue;
    const Mat4 toWorld = b->transform().LocalToWorld();
    // The length of the transformed unit x axis is the world scale along x: at scale 2, a radius
    // of 0.5 becomes 1 m.
    const float scale = toWorld.TransformDirection(Vec3::Right()).Length();
    frame.blobShadows.push_back({toWorld.TransformPoint({}), b->radius * scale, b->alpha});
  }
}

void SceneFrameBuilder::AddParticles(const World& world, RenderFrame& frame) const {
  for (const ParticleSystem* system : ParticleSystem::ActiveSystems()) {
    if (!InWorld(*system, world) || system->LiveParticles().empty()) continue;
    const Mat4 toWorld = system->SimulationToWorld();
    // Looked up once per system, not per particle; null leaves the particles in their own colour.
    const ParticleRenderer* look = system->gameObject().GetComponent<ParticleRenderer>();
    for (const Particle& p : system->LiveParticles()) {
      const Color color = system->CurrentColor(p);
      frame.billboards.push_back({toWorld.TransformPoint(p.position), system->CurrentSize(p), look ? look->Tinted(color) : color});
    }
  }
}

void SceneFrameBuilder::AddLines(const World& world, RenderFrame& frame) {
  for (const LineRenderer* line : LineRenderer::Active()) {
    // A ribbon needs two points to have a segment.
    if (line->points.size() < 2 || !InWorld(*line, world)) continue;
    const Mat4 toWorld = line->PointsToWorld();
    // A member buffer, emptied for each line, so its storage serves them all.
    linePoints_.clear();
    for (Vec3 p : line->points) linePoints_.push_back(toWorld.TransformPoint(p));
    frame.AddLine(linePoints_, line->width, line->color);
  }
}

void SceneFrameBuilder::AddWorldImages(const World& world, RenderFrame& frame) const {
  for (const WorldSpaceImage* w : WorldSpaceImage::Active()) {
    const Image* image = w->image();
    if (!image || !InWorld(*w, world)) continue;
    // Only a Filled image uses its fill amount; other types cover the whole quad. At 0.25, a 2 m
    // wide bar shows 0.5 m in the image's colour and 1.5 m in backColor.
    const bool filled = image->type == ImageType::Filled;
    frame.worldQuads.push_back({w->transform().Position(), w->size, filled ? image->FillAmount() : 1.0f, image->color,
                                w->backColor});
  }
}

}  // namespace engine

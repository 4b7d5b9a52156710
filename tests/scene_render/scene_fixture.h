#pragma once
// A small battlefield built in code: a main camera looking down the field, a sun, a ground plane and
// figures of three parts each (body, head, weapon) with a blob shadow and a life bar, as content
// builds invaders. Frames are built for a 540x960 window and counted by the null renderer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/world.h"
#include "engine/effects/light.h"
#include "engine/render/null_renderer.h"
#include "engine/scene_render/blob_shadow_renderer.h"
#include "engine/scene_render/mesh_renderer.h"
#include "engine/scene_render/scene_frame_builder.h"
#include "engine/scene_render/world_space_image.h"
#include "engine/ui/image.h"

namespace scene_render_test {

using namespace engine;

inline constexpr int kPartsPerFigure = 3;

class SceneRenderTest : public ::testing::Test {
 protected:
  SceneRenderTest() {
    GameObject& view = world.CreateObject("Main Camera");
    view.tag = kMainCameraTag;
    view.transform().localPosition = {0, 20, -20};
    view.transform().localRotation = Quat::LookRotation(Vec3{0, -20, 35});
    camera = &view.AddComponent<Camera>();
    GameObject& sun = world.CreateObject("Sun");
    sun.transform().localRotation = Quat::LookRotation(Vec3{0.5f, -1, 0.3f});
    light = &sun.AddComponent<Light>();
    MeshRenderer& ground = world.CreateObject("Ground").AddComponent<MeshRenderer>();
    ground.shape = PrimitiveShape::Plane;
    ground.transform().localScale = {100, 1, 100};
    ground.castShadows = false;
  }

  // A figure at `at`; returns its root.
  GameObject& AddFigure(Vec3 at, const std::string& name = "Invader") {
    GameObject& root = world.CreateObject(name);
    root.transform().localPosition = at;
    AddPart(root, "Body", PrimitiveShape::Capsule, {0, 0.8f, 0}, {0.6f, 0.5f, 0.6f});
    AddPart(root, "Head", PrimitiveShape::Sphere, {0, 1.5f, 0}, {0.4f, 0.4f, 0.4f});
    AddPart(root, "Weapon", PrimitiveShape::Box, {0.4f, 0.9f, 0.2f}, {0.1f, 0.1f, 0.7f});
    world.CreateObject("Shadow", &root.transform()).AddComponent<BlobShadowRenderer>();
    GameObject& bar = world.CreateObject("LifeBar", &root.transform());
    bar.transform().localPosition = {0, 2.2f, 0};
    bar.SetActive(false);  // as content does: the Image first, then the world-space view of it
    Image& image = bar.AddComponent<Image>();
    image.type = ImageType::Filled;
    image.SetFillAmount(0.5f);
    bar.AddComponent<WorldSpaceImage>();
    bar.SetActive(true);
    return root;
  }

  MeshRenderer& AddPart(GameObject& root, const char* name, PrimitiveShape shape, Vec3 at, Vec3 scale) {
    GameObject& part = world.CreateObject(name, &root.transform());
    part.transform().localPosition = at;
    part.transform().localScale = scale;
    MeshRenderer& r = part.AddComponent<MeshRenderer>();
    r.shape = shape;
    return r;
  }

  // Builds the frame and counts it.
  const RenderStats& Render() {
    builder.Build(world, target, frame);
    renderer.BeginFrame();
    renderer.Submit(frame);
    return renderer.Stats();
  }

  World world;
  Camera* camera = nullptr;
  Light* light = nullptr;
  NullRenderer renderer;
  SceneFrameBuilder builder{renderer};
  FrameTarget target{540, 960, {0, 0, 540, 960}, {1080, 1920}};
  RenderFrame frame;
};

}  // namespace scene_render_test

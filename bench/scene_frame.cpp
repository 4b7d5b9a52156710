// What it costs to turn a battle scene into a frame: the walk over the scene's visual components
// (SceneFrameBuilder) with 50 and 500 invaders of four parts each, a blob shadow and a life bar, then
// the frame planned (null renderer) or drawn by the GLES 3 renderer under Mesa. Counters give draw
// calls and triangles, which must not depend on the crowd's size. The GPU benchmarks need a display
// (xvfb-run on a headless machine); without one they report so and are skipped.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "bench/context_main.h"
#include "engine/camera/camera.h"
#include "engine/core/world.h"
#include "engine/effects/light.h"
#include "engine/render/font_atlas.h"
#include "engine/render/null_renderer.h"
#include "engine/scene_render/blob_shadow_renderer.h"
#include "engine/scene_render/mesh_renderer.h"
#include "engine/scene_render/scene_frame_builder.h"
#include "engine/scene_render/world_space_image.h"
#include "engine/ui/image.h"

#if defined(SKELVANE_WITH_WINDOW)
#include "engine/backends/gles3/gles3_renderer.h"
#include "engine/backends/sdl/sdl_window.h"
#endif

namespace {

using namespace engine;

constexpr int kViewportWidth = 540, kViewportHeight = 960;
const FrameTarget kTarget{kViewportWidth, kViewportHeight, {0, 0, kViewportWidth, kViewportHeight}, {1080, 1920}};

void AddPart(World& world, GameObject& parent, PrimitiveShape shape, Vec3 at, Vec3 scale, Color color) {
  GameObject& part = world.CreateObject("Part", &parent.transform());
  part.transform().localPosition = at;
  part.transform().localScale = scale;
  MeshRenderer& r = part.AddComponent<MeshRenderer>();
  r.shape = shape;
  r.color = color;
}

// A castle, a camera, a sun, and invaders on the field in rows.
std::unique_ptr<World> MakeBattle(int invaders) {
  auto world = std::make_unique<World>();
  GameObject& view = world->CreateObject("Main Camera");
  view.tag = kMainCameraTag;
  view.transform().localPosition = {0, 26, -22};
  view.transform().localRotation = Quat::LookRotation(Vec3{0, -26, 34});
  view.AddComponent<Camera>().fieldOfView = 50;
  GameObject& sun = world->CreateObject("Sun");
  sun.transform().localRotation = Quat::LookRotation(Vec3{0.55f, -0.7f, 0.45f});
  sun.AddComponent<Light>();
  GameObject& ground = world->CreateObject("Ground");
  AddPart(*world, ground, PrimitiveShape::Plane, {0, 0, 30}, {200, 1, 200}, {0.36f, 0.56f, 0.24f, 1});
  for (int i = 0; i < 12; ++i)
    AddPart(*world, ground, PrimitiveShape::Box, {-11.0f + 2.0f * static_cast<float>(i), 1.5f, -4}, {1.8f, 3, 1},
            {0.64f, 0.62f, 0.58f, 1});
  for (int i = 0; i < invaders; ++i) {
    GameObject& root = world->CreateObject("Invader");
    root.transform().localPosition = {static_cast<float>(i % 25) - 12.0f, 0, 5.0f + static_cast<float>(i / 25) * 2.2f};
    GameObject& graphic = world->CreateObject("Graphic", &root.transform());
    AddPart(*world, graphic, PrimitiveShape::Capsule, {0, 0.75f, 0}, {0.62f, 0.5f, 0.55f}, {0.8f, 0.14f, 0.1f, 1});
    AddPart(*world, graphic, PrimitiveShape::Sphere, {0, 1.48f, 0}, {0.4f, 0.4f, 0.4f}, {0.9f, 0.74f, 0.58f, 1});
    AddPart(*world, graphic, PrimitiveShape::Box, {0.38f, 0.9f, 0.25f}, {0.08f, 0.08f, 0.7f}, {0.72f, 0.74f, 0.8f, 1});
    AddPart(*world, graphic, PrimitiveShape::Cone, {0, 1.8f, 0}, {0.4f, 0.3f, 0.4f}, {0.3f, 0.3f, 0.35f, 1});
    world->CreateObject("Shadow", &root.transform()).AddComponent<BlobShadowRenderer>();
    GameObject& bar = world->CreateObject("LifeBar", &root.transform());
    bar.transform().localPosition = {0, 2.1f, 0};
    bar.SetActive(false);
    bar.AddComponent<Image>().type = ImageType::Filled;
    bar.AddComponent<WorldSpaceImage>();
    bar.SetActive(true);
  }
  return world;
}

void ReportFrame(benchmark::State& state, const RenderStats& stats) {
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["triangles"] = static_cast<double>(stats.triangles);
  state.counters["instances"] = stats.meshInstances;
}

// The CPU side without a device: the walk over the scene and the plan of the frame.
void BM_SceneToPlannedFrame(benchmark::State& state) {
  auto world = MakeBattle(static_cast<int>(state.range(0)));
  NullRenderer renderer;
  SceneFrameBuilder builder(renderer);
  RenderFrame frame;
  for (auto _ : state) {
    builder.Build(*world, kTarget, frame);
    renderer.BeginFrame();
    renderer.Submit(frame);
    benchmark::DoNotOptimize(renderer.Stats());
  }
  ReportFrame(state, renderer.Stats());
}
BENCHMARK(BM_SceneToPlannedFrame)->ArgNames({"invaders"})->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

#if defined(SKELVANE_WITH_WINDOW)

struct GpuContext {
  std::unique_ptr<SdlWindow> window;
  std::optional<FontAtlas> atlas;
  std::unique_ptr<Gles3Renderer> renderer;
  std::string error;

  static GpuContext& Get() {
    static GpuContext context = [] {
      GpuContext c;
      WindowSettings settings;
      settings.width = kViewportWidth;
      settings.height = kViewportHeight;
      c.window = SdlWindow::Open(settings, c.error);
      if (!c.window) return c;
      c.atlas = FontAtlas::Bake(DefaultFontAtlasSettings(), c.error);
      if (c.atlas) c.renderer = Gles3Renderer::Create(*c.atlas, {}, c.error);
      return c;
    }();
    return context;
  }
};

// A whole rendered frame: the scene walked, the frame drawn and finished by Mesa's rasteriser.
// Wall-clock time per frame, and the CPU time of the whole process (rasteriser threads included).
void BM_SceneToGlesFrame(benchmark::State& state) {
  GpuContext& gpu = GpuContext::Get();
  if (!gpu.renderer) {
    state.SkipWithError(("no GPU frame: " + gpu.error).c_str());
    return;
  }
  auto world = MakeBattle(static_cast<int>(state.range(0)));
  world->FindFirst<Light>()->shadows = state.range(1) ? LightShadows::Soft : LightShadows::None;
  SceneFrameBuilder builder(*gpu.renderer);
  RenderFrame frame;
  for (auto _ : state) {
    builder.Build(*world, kTarget, frame);
    gpu.renderer->BeginFrame();
    gpu.renderer->Submit(frame);
    gpu.renderer->WaitForGpu();
  }
  ReportFrame(state, gpu.renderer->Stats());
}
BENCHMARK(BM_SceneToGlesFrame)
    ->ArgNames({"invaders", "shadows"})
    ->Args({50, 1})
    ->Args({500, 1})
    ->Args({500, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

#endif

}  // namespace

SKELVANE_BENCHMARK_MAIN()

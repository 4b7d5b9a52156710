// What a battle frame costs to draw: draw calls and triangles with 50 and with 500 figures (the draw
// calls must not grow with the crowd), the CPU cost of planning a frame, and the time per frame drawn
// by the GLES 3 renderer under Mesa's software rasteriser. The GPU benchmarks need a display (run
// under xvfb-run on a headless machine); without one they report so and are skipped.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/render/font_atlas.h"
#include "engine/render/null_renderer.h"
#include "engine/render/procedural_meshes.h"
#include "engine/render/camera.h"

#if defined(SKELVANE_WITH_WINDOW)
#include "engine/backends/gles3/gles3_renderer.h"
#include "engine/backends/sdl/sdl_window.h"
#endif

namespace {

using namespace engine;

constexpr int kViewportWidth = 540, kViewportHeight = 960;

// A battlefield like the game's: a ground, a castle, and figures of four primitives each with a blob
// shadow and a life bar, a particle burst and a line of text.
class BattleFrame {
 public:
  explicit BattleFrame(Renderer& renderer) {
    for (int i = 0; i < kPrimitiveShapeCount; ++i)
      meshes_[i] = renderer.CreateMesh(MakePrimitive(static_cast<PrimitiveShape>(i)));
  }

  void Fill(RenderFrame& frame, int figures, bool shadows) const {
    frame.Clear();
    frame.framebufferWidth = kViewportWidth;
    frame.framebufferHeight = kViewportHeight;
    PerspectiveCamera camera;
    camera.verticalFovDegrees = 50;
    camera.position = {0, 26, -22};
    camera.rotation = Quat::LookRotation(Vec3{0, 0, 12} - camera.position);
    frame.camera = MakeFrameCamera(camera, frame.referenceSize, {0, 0, kViewportWidth, kViewportHeight});
    frame.light.shadows = shadows ? ShadowMode::Soft : ShadowMode::None;
    Add(frame, PrimitiveShape::Plane, {0, 0, 30}, {200, 1, 200}, {0.36f, 0.56f, 0.24f, 1}, false);
    for (int i = 0; i < 12; ++i)
      Add(frame, PrimitiveShape::Box, {-11.0f + 2.0f * static_cast<float>(i), 1.5f, -4}, {1.8f, 3, 1},
          {0.64f, 0.62f, 0.58f, 1}, true);
    for (int i = 0; i < figures; ++i) {
      Vec3 feet{static_cast<float>(i % 25) - 12.0f, 0, 5.0f + static_cast<float>(i / 25) * 2.2f};
      Add(frame, PrimitiveShape::Capsule, feet + Vec3{0, 0.75f, 0}, {0.62f, 0.5f, 0.55f}, {0.8f, 0.14f, 0.1f, 1}, true);
      Add(frame, PrimitiveShape::Sphere, feet + Vec3{0, 1.48f, 0}, {0.4f, 0.4f, 0.4f}, {0.9f, 0.74f, 0.58f, 1}, true);
      Add(frame, PrimitiveShape::Box, feet + Vec3{0.38f, 0.9f, 0.25f}, {0.08f, 0.08f, 0.7f}, {0.72f, 0.74f, 0.8f, 1}, true);
      Add(frame, PrimitiveShape::Cone, feet + Vec3{0, 1.8f, 0}, {0.4f, 0.3f, 0.4f}, {0.3f, 0.3f, 0.35f, 1}, true);
      frame.blobShadows.push_back({feet, 0.45f, 0.45f});
      frame.worldQuads.push_back({feet + Vec3{0, 2.1f, 0}, {0.9f, 0.13f}, 0.6f, {1, 0.8f, 0.1f, 1}, {0, 0, 0, 0.55f}});
    }
    for (int i = 0; i < 90; ++i)
      frame.billboards.push_back({{3.0f + 0.05f * static_cast<float>(i % 9), 1.5f + 0.04f * static_cast<float>(i), 14},
                                  0.4f, {1, 0.6f, 0.1f, 0.8f}});
    Vec3 bolt[] = {{-5, 16, 22}, {-4.5f, 11, 22}, {-5.4f, 6, 22.3f}, {-5, 0, 22}};
    frame.AddLine(bolt, 0.3f, {0.78f, 0.9f, 1, 0.95f});
    frame.ui.emplace_back(UiQuad{{0, 1750}, {1080, 170}, {0.04f, 0.05f, 0.09f, 0.6f}});
    TextRun title;
    title.position = {40, 1900};
    title.size = 64;
    frame.AddText("Wave 12 \xC2\xB7 Score 48 250", title);
  }

 private:
  void Add(RenderFrame& frame, PrimitiveShape shape, Vec3 position, Vec3 scale, Color color, bool casts) const {
    frame.meshes.push_back({meshes_[static_cast<int>(shape)], Mat4::TRS(position, Quat::Identity(), scale), color,
                            casts, true});
  }
  MeshId meshes_[kPrimitiveShapeCount];
};

void ReportFrame(benchmark::State& state, const RenderStats& stats) {
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["triangles"] = static_cast<double>(stats.triangles);
  state.counters["instances"] = stats.meshInstances;
}

// The CPU side alone: grouping the instances into the draws of the plan.
void BM_PlanFrame(benchmark::State& state) {
  NullRenderer renderer;
  BattleFrame battle(renderer);
  RenderFrame frame;
  battle.Fill(frame, static_cast<int>(state.range(0)), state.range(1) != 0);
  for (auto _ : state) {
    renderer.BeginFrame();
    renderer.Submit(frame);
    benchmark::DoNotOptimize(renderer.Stats());
  }
  ReportFrame(state, renderer.Stats());
}
BENCHMARK(BM_PlanFrame)->ArgNames({"figures", "shadows"})->Args({50, 1})->Args({500, 1})->Args({500, 0});

#if defined(SKELVANE_WITH_WINDOW)

// One window and renderer for every GPU benchmark of the run.
struct GpuContext {
  std::unique_ptr<SdlWindow> window;
  std::optional<FontAtlas> atlas;
  std::unique_ptr<Gles3Renderer> renderer;
  std::optional<BattleFrame> battle;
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
      if (!c.atlas) return c;
      c.renderer = Gles3Renderer::Create(*c.atlas, {}, c.error);
      if (c.renderer) c.battle.emplace(*c.renderer);
      return c;
    }();
    return context;
  }
};

// A whole frame drawn and finished by the GPU (Mesa's rasteriser threads): wall-clock time per frame,
// and the CPU time of the whole process, rasteriser threads included.
void BM_GlesFrame(benchmark::State& state) {
  GpuContext& gpu = GpuContext::Get();
  if (!gpu.renderer) {
    state.SkipWithError(("no GPU frame: " + gpu.error).c_str());
    return;
  }
  RenderFrame frame;
  gpu.battle->Fill(frame, static_cast<int>(state.range(0)), state.range(1) != 0);
  for (auto _ : state) {
    gpu.renderer->BeginFrame();
    gpu.renderer->Submit(frame);
    gpu.renderer->WaitForGpu();
  }
  ReportFrame(state, gpu.renderer->Stats());
}
BENCHMARK(BM_GlesFrame)
    ->ArgNames({"figures", "shadows"})
    ->Args({50, 1})
    ->Args({500, 1})
    ->Args({500, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

#endif

}  // namespace

BENCHMARK_MAIN();

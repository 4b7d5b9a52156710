// What a busy screen costs to turn into a frame: one canvas with a masked list of 100 rows (most of
// them outside the mask, a few cut at its edges), 30 texts with inline sprites and colour tags, and
// 40 images, sliced and simple, read from the game's own sprite atlas and font. Counters give the
// draw calls of the whole canvas (aim: 1 to 3) and the heap allocations per frame, which must be 0
// while nothing on the canvas changes; the time is the CPU cost of laying out and building its quads.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/context_main.h"
#include "bench/allocation_counter/allocation_counter.h"
#include "engine/core/world.h"
#include "engine/render/font_atlas.h"
#include "engine/render/null_renderer.h"
#include "engine/render/sprite_atlas.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_frame_builder.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_catalogue.h"
#include "engine/ui/text.h"

namespace {

using namespace engine;

RectTransform& Place(GameObject& o, Vec2 anchorMin, Vec2 anchorMax, Vec2 position, Vec2 size) {
  RectTransform& rt = o.AddComponent<RectTransform>();
  rt.anchorMin = anchorMin;
  rt.anchorMax = anchorMax;
  rt.anchoredPosition = position;
  rt.sizeDelta = size;
  return rt;
}

std::unique_ptr<World> MakeScreen() {
  auto world = std::make_unique<World>();
  GameObject& canvas = world->CreateObject("Canvas");
  canvas.AddComponent<RectTransform>();
  canvas.AddComponent<Canvas>();
  // The list: 100 rows of 120 pixels in a viewport of 900, so about eight show and two are cut.
  GameObject& viewport = world->CreateObject("Viewport", &canvas.transform());
  Place(viewport, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -300}, {900, 900});
  viewport.AddComponent<RectMask>();
  for (int i = 0; i < 100; ++i) {
    GameObject& row = world->CreateObject("Row" + std::to_string(i), &viewport.transform());
    Place(row, {0, 1}, {1, 1}, {0, -60.0f - 130.0f * static_cast<float>(i) + 40}, {0, 120});
    Image& image = row.AddComponent<Image>();
    image.sprite = "Panel";
    image.type = ImageType::Sliced;
  }
  // 30 texts in two columns above the list.
  for (int i = 0; i < 30; ++i) {
    GameObject& label = world->CreateObject("Label" + std::to_string(i), &canvas.transform());
    Place(label, {0.5f, 1}, {0.5f, 1}, {i % 2 ? 260.0f : -260.0f, -80.0f - 50.0f * static_cast<float>(i / 2)}, {500, 48});
    Text& text = label.AddComponent<Text>();
    text.fontSize = 40;
    text.SetText("<sprite=3> " + std::to_string(1000 + 37 * i) + " <color=#FFD040>gold</color>");
  }
  // 40 icons and buttons along the sides.
  for (int i = 0; i < 40; ++i) {
    GameObject& icon = world->CreateObject("Icon" + std::to_string(i), &canvas.transform());
    Place(icon, {i % 2 ? 1.0f : 0.0f, 0}, {i % 2 ? 1.0f : 0.0f, 0}, {i % 2 ? -50.0f : 50.0f, 50.0f + 45.0f * static_cast<float>(i / 2)},
          {i % 4 < 2 ? 80.0f : 200.0f, 40});
    Image& image = icon.AddComponent<Image>();
    image.sprite = i % 4 < 2 ? "Coin" : "Button";
    image.type = i % 4 < 2 ? ImageType::Simple : ImageType::Sliced;
  }
  return world;
}

void BM_BusyCanvasFrame(benchmark::State& state) {
  Canvas::SetScreen({{1080, 1920}, {{0, 0}, {1080, 1920}}});
  std::string error;
  SpriteCatalogue catalogue;
  catalogue.Load(SKELVANE_CONTENT_DIR);
  std::vector<SpriteSource> sprites;
  if (!LoadSpritePixels(catalogue, SKELVANE_SPRITE_DIR, sprites, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  const SpriteAtlas atlas = SpriteAtlas::Pack(sprites);
  std::optional<FontAtlas> font = FontAtlas::Bake(DefaultFontAtlasSettings(), error);
  if (!font) {
    state.SkipWithError(error.c_str());
    return;
  }
  Text::SetFont(&*font);  // labels measure and draw with the font the game runs with
  std::unique_ptr<World> world = MakeScreen();
  CanvasFrameBuilder builder(&atlas, &catalogue, &*font);
  RenderFrame frame;
  // Warm: the scratch lists and the frame's arrays reach their size.
  for (int i = 0; i < 3; ++i) {
    frame.Clear();
    builder.Build(*world, frame);
  }
  const long before = engine::test::AllocationCount();
  int64_t frames = 0;
  for (auto _ : state) {
    frame.Clear();
    builder.Build(*world, frame);
    benchmark::DoNotOptimize(frame.uiVertices.data());
    ++frames;
  }
  state.counters["allocations_per_frame"] =
      static_cast<double>(engine::test::AllocationCount() - before) / static_cast<double>(std::max<int64_t>(frames, 1));
  NullRenderer renderer;
  renderer.BeginFrame();
  renderer.Submit(frame);
  state.counters["draw_calls"] = renderer.Stats().drawCalls;
  state.counters["quads"] = static_cast<double>(frame.uiVertices.size() / 4);
  Text::SetFont(nullptr);
}
BENCHMARK(BM_BusyCanvasFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

SKELVANE_BENCHMARK_MAIN()

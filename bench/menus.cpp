// The menus' two costs a player feels. Cold start: from the process's start (the first run) or the
// game's construction (every run) to the loading screen's first frame (goal: 0.3 s in the window,
// 1.5 s in the page) and to every scene loaded (goal: well under the bar's two-second floor, so the
// player never waits on loading beyond it), the game built as the executables build it, headless.
// The mission list scrolled by a finger, up and down over every row: the draw calls of the whole
// screen (goal: at most 3) and the heap allocations per frame (goal: 0), the frame being the game's
// step and the building of the screen's canvas quads.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/common/game_host.h"
#include "app/common/temporary_save_folder.h"
#include "bench/allocation_counter/allocation_counter.h"
#include "bench/context_main.h"
#include "engine/input/input_source.h"
#include "engine/render/font_atlas.h"
#include "engine/render/null_renderer.h"
#include "engine/render/sprite_atlas.h"
#include "engine/ui/canvas_frame_builder.h"
#include "engine/ui/sprite_catalogue.h"
#include "engine/ui/text.h"
#include "game/ui/battle/ui_player_panel.h"
#include "game/ui/menus/straight_to_battle.h"
#include "game/ui/menus/ui_hidle_panel.h"
#include "game/ui/menus/ui_levels_panel.h"
#include "game/ui/menus/ui_transition_scene.h"

namespace {

using Clock = std::chrono::steady_clock;
const Clock::time_point kProcessStart = Clock::now();
const std::filesystem::path kContent = std::filesystem::path(__FILE__).parent_path().parent_path() / "content";
constexpr float kDt = 1.0f / 60.0f;

double MsSince(Clock::time_point from) {
  return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

// A game as the executables make it, in a save folder of its own.
struct Game {
  app::TemporarySaveFolder save;
  std::optional<app::GameHost> host;
  Game() {
    std::string error;
    if (!save.Create(error)) throw std::runtime_error(error);
    app::RunOptions options;
    options.contentDir = kContent.string();
    options.saveDir = save.Path().string();
    host.emplace(options);
  }
};

void BM_ColdStart(benchmark::State& state) {
  bool first = true;
  double toLoadingSum = 0, toLoadedSum = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    Game game;
    game.host->Prepare();
    game.host->Start();
    // The loading screen's first frame: the first step after which it exists.
    while (!game.host->world().FindFirst<game::UiTransitionScene>()) game.host->Step(kDt);
    game.host->Step(kDt);
    const double toLoading = MsSince(start);
    if (first) state.counters["process_to_loading_screen_ms"] = MsSince(kProcessStart);
    while (!game.host->Loaded()) game.host->Step(kDt);
    const double toLoaded = MsSince(start);
    if (first) state.counters["process_to_scenes_loaded_ms"] = MsSince(kProcessStart);
    first = false;
    toLoadingSum += toLoading;
    toLoadedSum += toLoaded;
  }
  state.counters["to_loading_screen_ms"] = benchmark::Counter(toLoadingSum, benchmark::Counter::kAvgIterations);
  state.counters["to_scenes_loaded_ms"] = benchmark::Counter(toLoadedSum, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ColdStart)->Unit(benchmark::kMillisecond)->Iterations(5);

// One finger held on the list, moving up and down across it a list's height each way.
class ScrollingFinger : public engine::InputSource {
 public:
  void Poll(const engine::Time& time, engine::RawInputFrame& frame) override {
    const float phase = static_cast<float>(time.unscaledTime) * 1.5f;
    frame.AddContact({7, {540, 1000 + 450 * std::sin(phase)}, true});
  }
};

void BM_MissionListScrolled(benchmark::State& state) {
  Game game;
  app::GameHost& host = *game.host;
  host.Prepare();
  host.Start();
  while (!host.Loaded()) host.Step(kDt);
  // Straight to the list, as the main menu's button takes the player there.
  game::GoStraightToBattle();
  if (game::UiHidleFirstStartPanel* first = game::UiHidleFirstStartPanel::Instance()) first->gameObject().SetActive(false);
  game::UiLevelsPanel* list = game::UiLevelsPanel::Instance();
  if (!list) {
    state.SkipWithError("the scenes hold no mission list");
    return;
  }
  list->GoIn();
  if (game::UiPlayerPanel* player = game::UiPlayerPanel::Instance()) player->GoIn();
  for (int i = 0; i < 60; ++i) host.Step(kDt);

  engine::SpriteCatalogue catalogue;
  catalogue.Load(kContent);
  std::vector<engine::SpriteSource> sprites;
  std::string error;
  if (!engine::LoadSpritePixels(catalogue, SKELVANE_SPRITE_DIR, sprites, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  const engine::SpriteAtlas atlas = engine::SpriteAtlas::Pack(sprites);
  std::optional<engine::FontAtlas> font = engine::FontAtlas::Bake(engine::DefaultFontAtlasSettings(), error);
  if (!font) {
    state.SkipWithError(error.c_str());
    return;
  }
  engine::Text::SetFont(&*font);
  engine::CanvasFrameBuilder builder(&atlas, &catalogue, &*font);
  engine::RenderFrame frame;
  ScrollingFinger finger;
  host.engine().SetInputSource(&finger);
  // Warm: a few passes over the whole list, so every row has come into view and gone again.
  for (int i = 0; i < 60 * 10; ++i) {
    host.Step(kDt);
    frame.Clear();
    builder.Build(host.world(), frame);
  }
  const long before = engine::test::AllocationCount();
  int64_t frames = 0;
  for (auto _ : state) {
    host.Step(kDt);
    frame.Clear();
    builder.Build(host.world(), frame);
    benchmark::DoNotOptimize(frame.uiVertices.data());
    ++frames;
  }
  state.counters["allocations_per_frame"] =
      static_cast<double>(engine::test::AllocationCount() - before) / static_cast<double>(std::max<int64_t>(frames, 1));
  engine::NullRenderer renderer;
  renderer.BeginFrame();
  renderer.Submit(frame);
  state.counters["draw_calls"] = renderer.Stats().drawCalls;
  state.counters["rows"] = static_cast<double>(list->Rows().size());
  host.engine().SetInputSource(nullptr);
  engine::Text::SetFont(nullptr);
}
BENCHMARK(BM_MissionListScrolled)->Unit(benchmark::kMicrosecond);

}  // namespace

SKELVANE_BENCHMARK_MAIN()

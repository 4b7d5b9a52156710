// skelvane, the page: the game in a phone's browser. The canvas with its WebGL 2 context shows the
// running world through the same scene frame builder and GLES 3 renderer as the window; touches are
// the fingers, Web Audio plays the mix, and the save stores live in a folder the browser keeps
// (IndexedDB). The browser drives the loop: one frame per animation frame, stepped by the real time
// it took. A hidden page gets no frames and pauses the game as a window losing focus does.
//
// Flags are the simulator's, given in the page's address (`?args=...`, see shell.html); the content
// and the save folder are the page's own and cannot be moved.
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/battle_start.h"
#include "app/common/battlefield_trace_hooks.h"
#include "app/common/exit_status.h"
#include "app/common/focus_pause.h"
#include "app/common/game_host.h"
#include "app/common/game_input_script.h"
#include "app/common/run_options.h"
#include "app/common/spell_trace_hooks.h"
#include "app/common/trace.h"
#include "app/common/trace_hooks.h"
#include "app/common/touch_screen_input_source.h"
#include "engine/backends/gles3/gles3_renderer.h"
#include "engine/backends/web/browser_connection.h"
#include "engine/backends/web/lasting_storage.h"
#include "engine/backends/web/web_audio_device.h"
#include "engine/backends/web/web_canvas.h"
#include "engine/input/screen.h"
#include "engine/render/font_atlas.h"
#include "engine/render/sprite_atlas.h"
#include "engine/scene_render/scene_frame_builder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_frame_builder.h"
#include "engine/ui/sprite_catalogue.h"

// For whoever measures the page: game time, which falls behind real time when frames run long.
EM_JS(void, PublishGameSeconds, (double seconds), { Module.gameSeconds = seconds; });

namespace {

constexpr const char* kProgram = "skelvane";
constexpr const char* kSaveFolder = "/saves";      // IndexedDB behind it
constexpr const char* kContentFolder = "/content"; // packed with the page
constexpr const char* kSpriteFolder = "/sprites";   // the build's rasterised sprites, packed too
// A page hidden for minutes comes back as one short frame, not as minutes of game at once; below
// ten frames a second the game runs slow rather than in jumps.
constexpr float kLongestStep = 0.1f;

// Exit statuses are every executable's (exit_status.h); the page shows whatever went to standard
// error.
int CannotRun(const std::string& message) { return app::Refuse(kProgram, app::ExitStatus::CannotRun, message); }
int Refuse(const std::string& message) { return app::Refuse(kProgram, app::ExitStatus::BadInvocation, message); }

// Everything the running page holds; made once, never torn down (a page ends by being closed).
struct Page {
  app::RunOptions options;
  app::TraceWriter trace;
  std::unique_ptr<engine::WebCanvas> canvas;
  std::optional<engine::FontAtlas> atlas;
  std::unique_ptr<engine::Gles3Renderer> renderer;
  std::unique_ptr<engine::SceneFrameBuilder> builder;
  std::optional<engine::SpriteAtlas> spriteAtlas;
  std::unique_ptr<engine::CanvasFrameBuilder> canvases;
  std::unique_ptr<app::GameHost> host;
  std::unique_ptr<app::GameInputScript> script;
  engine::ScreenContacts contacts;
  std::unique_ptr<app::TouchScreenInputSource> input;
  std::unique_ptr<engine::WebAudioDevice> audio;
  std::unique_ptr<app::TraceHooks> hooks;
  std::unique_ptr<app::BattlefieldTraceHooks> battleHooks;
  std::unique_ptr<app::SpellTraceHooks> spellHooks;
  app::FocusPause focus;
  engine::RenderFrame frame;
  double lastFrameMs = 0;
};

Page page;

void Stop(int status) {
  std::string error;
  page.trace.Finish(error);
  emscripten_cancel_main_loop();
  emscripten_force_exit(status);
}

// The game's screen is the canvas's shape, whatever the screen's (a tablet turned on its side too):
// the camera frames the field wider or taller, and the interface keeps clear of notches and
// rounded corners while the battlefield goes under them.
void FitGameToCanvas() {
  const engine::Vec2 reference = page.canvas->ReferenceSize();
  engine::Screen::SetReferenceSize(reference);
  engine::Vec2 safeMin, safeMax;
  page.canvas->SafeArea(safeMin, safeMax);
  engine::Canvas::SetScreen({reference, {safeMin, safeMax}});
}

// One frame of the page; kPlaysOn, or the status the page stops with.
constexpr int kPlaysOn = -1;
int PlayFrame() {
  engine::PageEvents events;
  page.canvas->PollEvents(events, page.contacts);
  if (events.hidden) page.focus.FocusLost(page.host->world());
  if (events.visible) page.focus.FocusGained(page.host->world());
  if (events.touched) page.audio->Resume();
  // The connection is the browser's, unless the address asked for none.
  if (auto* application = dynamic_cast<platform::LocalApplication*>(page.host->services().application.get());
      application && !page.options.offline)
    application->SetInternetReachability(engine::BrowserIsOnline() ? platform::NetworkReachability::ViaLocalAreaNetwork
                                                                   : platform::NetworkReachability::NotReachable);
  if (events.reshaped) FitGameToCanvas();

  const double nowMs = emscripten_get_now();
  const float step = page.lastFrameMs == 0 ? static_cast<float>(page.options.dt)
                                           : std::min(static_cast<float>((nowMs - page.lastFrameMs) / 1000.0), kLongestStep);
  // The gap of a hidden page is no frame's drawing time.
  if (page.lastFrameMs != 0 && !events.visible) page.canvas->FrameTook((nowMs - page.lastFrameMs) / 1000.0);
  page.lastFrameMs = nowMs;
  // Until the player's first touch the browser holds the sound back; meanwhile the game mixes its
  // own sound and drops it, so clips still end when they would have been heard to end.
  page.host->engine().SetMixesItself(!page.audio->Running());
  page.host->Step(step);
  if (page.host->Refusal()) return Refuse(*page.host->Refusal());
  page.audio->Pump();

  const engine::ScreenMapping& screen = page.canvas->Screen();
  page.builder->Build(page.host->world(),
                      {screen.DrawableWidth(), screen.DrawableHeight(), screen.Viewport(), screen.ReferenceSize()},
                      page.frame);
  page.canvases->Build(page.host->world(), page.frame);
  page.renderer->BeginFrame();
  page.renderer->Submit(page.frame);
  engine::lasting_storage::WriteBackIfChanged(kSaveFolder);
  PublishGameSeconds(page.host->world().time().time);
  if (page.options.maxSecondsGiven && page.host->world().time().time >= page.options.maxSeconds)
    return static_cast<int>(app::ExitStatus::Completed);
  return kPlaysOn;
}

// What a frame throws (content found bad only once its scenes have loaded) stops the page as a
// refusal at the start does.
void Frame() {
  if (const int status = app::RunGuarded(kProgram, PlayFrame); status != kPlaysOn) Stop(status);
}

// The rest of the start, once the save folder holds what the browser kept.
int Start() {
  page.host = std::make_unique<app::GameHost>(page.options);
  page.host->Prepare();
  FitGameToCanvas();
  page.trace.SetClock(&page.host->world().time());
  page.script = std::make_unique<app::GameInputScript>(*page.host);
  if (!page.options.inputFile.empty()) {
    page.script->Load(page.options.inputFile);
    if (!page.script->RecordedSteps().empty())
      return Refuse("--input: \"" + page.options.inputFile + "\" is a recorded game; replay it with skelvane-sim");
  }
  page.builder = std::make_unique<engine::SceneFrameBuilder>(*page.renderer);
  std::vector<engine::SpriteSource> sprites;
  std::string error;
  const engine::SpriteCatalogue& catalogue = page.host->engine().sprites();
  if (!engine::LoadSpritePixels(catalogue, kSpriteFolder, sprites, error)) return CannotRun(error);
  page.spriteAtlas = engine::SpriteAtlas::Pack(sprites);
  page.renderer->SetSpritePage(page.spriteAtlas->Pixels());
  page.canvases = std::make_unique<engine::CanvasFrameBuilder>(&*page.spriteAtlas, &catalogue, &*page.atlas);
  page.input = std::make_unique<app::TouchScreenInputSource>(
      page.contacts, page.options.inputFile.empty() ? nullptr : &page.script->source());
  page.host->engine().SetInputSource(page.input.get());
  page.audio = std::make_unique<engine::WebAudioDevice>(page.host->engine().mixer());
  page.hooks = std::make_unique<app::TraceHooks>(*page.host, page.trace);
  page.battleHooks = std::make_unique<app::BattlefieldTraceHooks>(page.trace);
  page.spellHooks = std::make_unique<app::SpellTraceHooks>(page.trace);
  page.host->Start([] {
    std::string refusal;
    if (!app::StartRequestedBattle(page.host->options(), refusal)) page.host->Refuse(refusal);
  });
  emscripten_set_main_loop(Frame, 0, false);
  return 0;
}

void StoragesReady(void*, bool) {
  if (const int status = app::RunGuarded(kProgram, Start); status != 0) Stop(status);
}

// The flags that name folders of the page's own, which it cannot move.
std::optional<std::string> FixedFolderFlag(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    for (std::string_view flag : {"--save-dir", "--content"})
      if (arg == flag || (arg.starts_with(flag) && arg.substr(flag.size()).starts_with("=")))
        return std::string(flag);
  }
  return std::nullopt;
}

int Run(int argc, char** argv) {
  if (const auto flag = FixedFolderFlag(argc, argv))
    return Refuse(*flag + ": the page keeps its saves in the browser and plays the content it was built with");
  std::vector<std::pair<std::string, std::string>> extra;
  std::string error;
  if (!app::ParseRunOptions(argc, argv, {}, page.options, extra, error)) {
    if (error == "help") {
      std::fputs(app::UsageText(kProgram, {}, "the browser's own for this page").c_str(), stdout);
      return 0;
    }
    return Refuse(error + "\n(see " + kProgram + " --help)");
  }
  if (page.options.dtGiven) return Refuse("--dt: the page steps by the real time of each frame");
  if (page.options.player == app::PlayerKind::Bot)
    return Refuse("--player bot: the bot plays headless; run skelvane-sim --player bot");
  page.options.saveDir = kSaveFolder;
  page.options.contentDir = kContentFolder;
  if (!page.trace.Open(page.options.traceFile, error)) return Refuse(error);

  page.canvas = engine::WebCanvas::Open(
      {static_cast<float>(page.options.screenWidth), static_cast<float>(page.options.screenHeight)}, error);
  if (!page.canvas) return CannotRun(error);
  // The game's reference screen is the page's shape: the whole of any screen is drawn on.
  page.options.screenWidth = static_cast<int>(page.canvas->ReferenceSize().x);
  page.options.screenHeight = static_cast<int>(page.canvas->ReferenceSize().y);
  page.atlas = engine::FontAtlas::Bake(engine::DefaultFontAtlasSettings(), error);
  if (!page.atlas) return CannotRun(error);
  page.renderer = engine::Gles3Renderer::Create(*page.atlas, {}, error);
  if (!page.renderer) return CannotRun(error);
  engine::lasting_storage::Open(kSaveFolder, StoragesReady, nullptr);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const int status = app::RunGuarded(kProgram, [argc, argv] { return Run(argc, argv); });
  if (status != 0) Stop(status);
  return status;
}

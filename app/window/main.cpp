// skelvane: the game in a window. One SDL window with a GLES 3 context shows the running world through
// the scene frame builder; the mouse and touch screen play the fingers, the sound card plays the mix.
// Without a display it says so and exits non-zero (skelvane-sim runs the game headless). Closing the
// window quits; Escape is the game's back key. See window_options.h for the window's own flags.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/common/battle_start.h"
#include "app/common/battlefield_trace_hooks.h"
#include "app/common/bot_player.h"
#include "app/common/exit_status.h"
#include "app/common/focus_pause.h"
#include "app/common/game_host.h"
#include "app/common/game_input_script.h"
#include "app/common/run_options.h"
#include "app/common/run_summary.h"
#include "app/common/spell_trace_hooks.h"
#include "app/common/standard_output.h"
#include "app/common/temporary_save_folder.h"
#include "app/common/trace.h"
#include "app/common/trace_hooks.h"
#include "app/window/frame_pacing.h"
#include "app/window/game_recorder.h"
#include "app/common/touch_screen_input_source.h"
#include "app/window/window_options.h"
#include "engine/backends/gles3/gles3_renderer.h"
#include "engine/backends/sdl/sdl_window.h"
#include "engine/backends/sdl_audio/sdl_audio_device.h"
#include "engine/core/quoted_start.h"
#include "engine/effects/light.h"
#include "engine/render/font_atlas.h"
#include "engine/render/image.h"
#include "engine/render/sprite_atlas.h"
#include "engine/scene_render/scene_frame_builder.h"
#include "engine/ui/canvas_frame_builder.h"
#include "engine/ui/sprite_catalogue.h"
#include "game/core/application_settings.h"
#include "game/core/game_settings.h"
#include "platform/files/durable_file.h"

namespace {

constexpr const char* kProgram = "skelvane";

// Exit statuses are every executable's (exit_status.h).
int CannotRun(const std::string& message) { return app::Refuse(kProgram, app::ExitStatus::CannotRun, message); }
int Refuse(const std::string& message) { return app::Refuse(kProgram, app::ExitStatus::BadInvocation, message); }

engine::FrameTarget TargetOf(const engine::ScreenMapping& screen) {
  return {screen.DrawableWidth(), screen.DrawableHeight(), screen.Viewport(), screen.ReferenceSize()};
}

// The simulator as it can be run from here: beside this program in a build tree, else by name.
std::string SimulatorCommand() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return "skelvane-sim";
  const std::filesystem::path beside = self.parent_path().parent_path() / "sim" / "skelvane-sim";
  return std::filesystem::exists(beside, ec) ? beside.string() : "skelvane-sim";
}

// The loop: events, one step of the game, one frame drawn. A run with a frame count steps by the fixed
// --dt and renders as fast as it can; an open-ended one steps by the real time each frame took.
// Returns the exit status.
int Play(app::GameHost& host, engine::SdlWindow& window, engine::Gles3Renderer& renderer,
         const engine::FontAtlas& font, const app::WindowOptions& windowOptions, engine::InputSource* script,
         app::TraceWriter& trace) {
  using namespace engine;
  const auto wallStart = std::chrono::steady_clock::now();
  SceneFrameBuilder builder(renderer);
  std::vector<SpriteSource> sprites;
  std::string spriteError;
  const SpriteCatalogue& catalogue = host.engine().sprites();
  if (!LoadSpritePixels(catalogue, windowOptions.spriteDir, sprites, spriteError))
    return CannotRun(spriteError + " (--sprites " + windowOptions.spriteDir + ")");
  const SpriteAtlas spriteAtlas = SpriteAtlas::Pack(sprites);
  renderer.SetSpritePage(spriteAtlas.Pixels());
  CanvasFrameBuilder canvases(&spriteAtlas, &catalogue, &font);
  ScreenContacts contacts;
  app::TouchScreenInputSource input(contacts, script);
  app::GameRecorder recorder;
  app::RecordingInputSource recordedInput(input, recorder);
  std::string error;
  if (!windowOptions.recordPath.empty() && !recorder.Open(windowOptions.recordPath, host.options().inputFile, error))
    return Refuse(error);
  host.engine().SetInputSource(windowOptions.recordPath.empty() ? static_cast<InputSource*>(&input) : &recordedInput);
  SdlAudioDevice audio(host.engine().mixer());
  host.engine().SetMixesItself(!audio.IsOpen());
  app::TraceHooks hooks(host, trace);
  app::BattlefieldTraceHooks battleHooks(trace);
  app::SpellTraceHooks spellHooks(trace);
  app::RunSummary summary;  // as the simulator, from the first scene on
  host.Start([&host, &windowOptions] {
    std::string refusal;
    if (!app::StartRequestedBattle(host.options(), refusal)) host.Refuse(refusal);
    if (windowOptions.shadows) {
      // As the options screen does; a scene without the game's settings still gets the lights switched.
      game::GameSettings::SetShadow(*windowOptions.shadows);
      if (!game::GameSettings::Instance())
        Light::SetShadowsOfAll(*windowOptions.shadows ? LightShadows::Soft : LightShadows::None);
    }
  });

  app::FocusPause focus;
  SteadyFrameClock clock;
  app::FramePacing pacing(clock);
  const bool measured = windowOptions.frames > 0;
  const bool shooting = measured && !windowOptions.screenshotPath.empty();
  const float fixedStep = static_cast<float>(host.options().dt);
  float step = fixedStep;
  int vsync = -1;
  RenderFrame frame;
  WindowEvents events;
  int frames = 0;
  bool drawn = false;
  const auto draw = [&] {
    builder.Build(host.world(), TargetOf(window.Screen()), frame);
    canvases.Build(host.world(), frame);
    renderer.BeginFrame();
    renderer.Submit(frame);
  };
  while (true) {
    window.PollEvents(events, contacts);
    if (events.quitRequested) break;
    if (events.focusLost) focus.FocusLost(host.world());
    if (events.focusGained) focus.FocusGained(host.world());
    recorder.BeginFrame(host.world().time().unscaledTime, {step, events.focusLost, events.focusGained});
    host.Step(step);
    if (host.Refusal()) return Refuse(*host.Refusal());
    // The back key in the main menu quits: after this frame, as a phone closes the app.
    if (host.services().application->QuitRequested()) break;

    ++frames;
    const bool last = (measured && frames >= windowOptions.frames) ||
                      (host.options().maxSecondsGiven && host.world().time().time >= host.options().maxSeconds);
    // A screenshot keeps only its last frame: the frames before it are stepped and not drawn, which
    // leaves the game the same (it never reads what was drawn) and spares the renderer all but one.
    drawn = !shooting || last;
    if (drawn) draw();
    if (last) break;
    if (drawn) window.Present();
    if (const int asked = game::ApplicationSettings::VSyncCount(); asked != vsync) {
      window.SetVSync(asked > 0);
      vsync = asked;
    }
    step = measured ? fixedStep : static_cast<float>(pacing.WaitForNextFrame());
  }

  int status = 0;
  if (!windowOptions.screenshotPath.empty()) {
    if (!drawn) draw();  // the window was closed before the last frame
    PixelImage image;
    renderer.CaptureViewport(image);
    std::string png;
    if (!EncodePng(image, png, error) || !platform::WriteOutputFile(windowOptions.screenshotPath, png, error))
      status = CannotRun("--screenshot: " + error);
  }
  host.engine().SetInputSource(nullptr);
  host.engine().SetMixesItself(true);  // the device goes before the host
  if (!recorder.Finish(error)) status = CannotRun(error);
  if (!trace.Finish(error)) status = CannotRun(error);
  if (measured) {
    const RenderStats& last = renderer.Stats();
    std::printf("%s: %d frames, %.2f s of game time; last frame: %d draw calls, %lld triangles, %d mesh instances\n",
                kProgram, frames, host.world().time().time, last.drawCalls, static_cast<long long>(last.triangles),
                last.meshInstances);
  }
  if (host.options().json) {
    const auto wallMs = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - wallStart);
    std::printf("%s\n", summary.Summary(host.options(), host.world().time(), wallMs.count()).dump().c_str());
  }
  return status;
}

int Run(int argc, char** argv) {
  app::RunOptions options;
  app::WindowOptions windowOptions;
  std::vector<std::pair<std::string, std::string>> extra;
  std::string error;
  if (!app::ParseRunOptions(argc, argv, app::WindowFlags(), options, extra, error) ||
      !app::ParseWindowOptions(extra, windowOptions, error)) {
    if (error == "help") {
      std::fputs(app::UsageText(kProgram, app::WindowFlags(),
                                "the player's own; a fresh temporary folder for --frames and --screenshot")
                     .c_str(),
                 stdout);
      return app::FinishStandardOutput(error) ? 0 : CannotRun(error);
    }
    return Refuse(error + "\n(see " + kProgram + " --help)");
  }
  // Open-ended play steps by the real time each frame took; only a measured run steps by --dt.
  if (options.dtGiven && windowOptions.frames == 0)
    return Refuse("--dt: the window steps by the real time of each frame; give --frames N to step by --dt");
  app::TraceWriter trace;
  if (!trace.Open(options.traceFile, error)) return Refuse(error);
  // A measured run or a screenshot is not a player's game: it keeps its saved state to itself.
  app::TemporarySaveFolder temporarySave;
  if (options.saveDir.empty() && windowOptions.frames > 0) {
    if (!temporarySave.Create(error)) return CannotRun(error);
    options.saveDir = temporarySave.Path().string();
  }

  engine::WindowSettings windowSettings;
  windowSettings.referenceSize = {static_cast<float>(options.screenWidth), static_cast<float>(options.screenHeight)};
  windowSettings.fullscreen = windowOptions.fullscreen;
  if (windowOptions.windowSize) {
    windowSettings.width = windowOptions.windowSize->first;
    windowSettings.height = windowOptions.windowSize->second;
  } else if (windowOptions.frames > 0) {
    // Measured runs and screenshots get the same image whatever the screen: half the reference.
    windowSettings.width = options.screenWidth / 2;
    windowSettings.height = options.screenHeight / 2;
  }
  auto window = engine::SdlWindow::Open(windowSettings, error);
  if (!window)
    return CannotRun(error + "\nTo watch a battle without a display, run the headless simulator:\n  " + SimulatorCommand() +
                " --mission 1 --max-seconds 60 --trace - --json");
  auto atlas = engine::FontAtlas::Bake(engine::DefaultFontAtlasSettings(), error);
  if (!atlas) return CannotRun(error);
  auto renderer = engine::Gles3Renderer::Create(*atlas, {}, error);
  if (!renderer) return CannotRun(error);

  app::GameHost host(options);
  host.Prepare();
  trace.SetClock(&host.world().time());
  app::GameInputScript script(host);
  if (!host.options().inputFile.empty()) {
    script.Load(host.options().inputFile);
    // The window steps by its own clock; a recording's frames replay in the simulator.
    if (!script.RecordedSteps().empty())
      return Refuse("--input: \"" + engine::QuotedStart(host.options().inputFile) + "\" is a recorded game; replay it with " +
                    SimulatorCommand() + " --input");
  }
  engine::InputSource* scripted = host.options().inputFile.empty() ? nullptr : &script.source();
  // The bot plays alongside the script, as in the simulator, and a person's own touches still count.
  app::BotPlayer bot(scripted, !host.options().mission && !host.options().survival && host.options().inputFile.empty());
  const int status = Play(host, *window, *renderer, *atlas, windowOptions,
                          host.options().player == app::PlayerKind::Bot ? &bot : scripted, trace);
  std::string outputError;
  return app::FinishStandardOutput(outputError) || status != 0 ? status : CannotRun(outputError);
}

}  // namespace

int main(int argc, char** argv) {
  // Whatever escapes still ends with a message and its status, never an abort.
  return app::RunGuarded(kProgram, [argc, argv] { return Run(argc, argv); });
}

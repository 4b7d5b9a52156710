// skelvane: the game in a window. One SDL window with a GLES 3 context shows the running world through
// the scene frame builder; the mouse and touch screen play the fingers, the sound card plays the mix.
// Without a display it says so and exits non-zero (skelvane-sim runs the game headless). Closing the
// window quits; Escape is the game's back key. See window_options.h for the window's own flags.
#include <cstdio>
#include <string>
#include <vector>

#include "app/common/game_host.h"
#include "app/common/game_input_script.h"
#include "app/common/provisional_battle_start.h"
#include "app/common/run_options.h"
#include "app/window/focus_pause.h"
#include "app/window/frame_pacing.h"
#include "app/window/window_input_source.h"
#include "app/window/window_options.h"
#include "engine/backends/gles3/gles3_renderer.h"
#include "engine/backends/sdl/sdl_window.h"
#include "engine/backends/sdl_audio/sdl_audio_device.h"
#include "engine/core/content_error.h"
#include "engine/effects/light.h"
#include "engine/render/font_atlas.h"
#include "engine/render/image.h"
#include "engine/render/sprite_atlas.h"
#include "engine/scene_render/scene_frame_builder.h"
#include "engine/ui/canvas_frame_builder.h"
#include "engine/ui/sprite_catalogue.h"
#include "game/core/application_settings.h"
#include "game/core/game_settings.h"

namespace {

constexpr const char* kProgram = "skelvane";

int Fail(const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", kProgram, message.c_str());
  return 1;
}

engine::FrameTarget TargetOf(const engine::ScreenMapping& screen) {
  return {screen.DrawableWidth(), screen.DrawableHeight(), screen.Viewport(), screen.ReferenceSize()};
}

// The loop: events, one step of the game, one frame drawn. A run with a frame count steps by the fixed
// --dt and renders as fast as it can; an open-ended one steps by the real time each frame took.
int Play(app::GameHost& host, engine::SdlWindow& window, engine::Gles3Renderer& renderer,
         const engine::FontAtlas& font, const app::WindowOptions& windowOptions, engine::InputSource* script) {
  using namespace engine;
  SceneFrameBuilder builder(renderer);
  std::vector<SpriteSource> sprites;
  std::string spriteError;
  const SpriteCatalogue& catalogue = host.engine().sprites();
  if (!LoadSpritePixels(catalogue, windowOptions.spriteDir, sprites, spriteError))
    return Fail(spriteError + " (--sprites " + windowOptions.spriteDir + ")");
  const SpriteAtlas spriteAtlas = SpriteAtlas::Pack(sprites);
  renderer.SetSpritePage(spriteAtlas.Pixels());
  CanvasFrameBuilder canvases(&spriteAtlas, &catalogue, &font);
  DesktopInput desktop;
  app::WindowInputSource input(desktop, script);
  host.engine().SetInputSource(&input);
  SdlAudioDevice audio(host.engine().mixer());
  host.engine().SetMixesItself(!audio.IsOpen());
  host.Start();
  app::StartRequestedBattle(host.options());
  if (windowOptions.shadows) {
    // As the options screen does; a scene without the game's settings still gets the lights switched.
    game::GameSettings::SetShadow(*windowOptions.shadows);
    if (!game::GameSettings::Instance())
      Light::SetShadowsOfAll(*windowOptions.shadows ? LightShadows::Soft : LightShadows::None);
  }

  app::FocusPause focus;
  SteadyFrameClock clock;
  app::FramePacing pacing(clock);
  const bool measured = windowOptions.frames > 0;
  const float fixedStep = static_cast<float>(host.options().dt);
  float step = fixedStep;
  int vsync = -1;
  RenderFrame frame;
  WindowEvents events;
  int frames = 0;
  while (true) {
    window.PollEvents(events, desktop);
    if (events.quitRequested) break;
    if (events.focusLost) focus.FocusLost(host.world());
    if (events.focusGained) focus.FocusGained(host.world());
    host.Step(step);

    builder.Build(host.world(), TargetOf(window.Screen()), frame);
    canvases.Build(host.world(), frame);
    renderer.BeginFrame();
    renderer.Submit(frame);
    ++frames;
    if (measured && frames >= windowOptions.frames) break;
    window.Present();
    if (const int asked = game::ApplicationSettings::VSyncCount(); asked != vsync) {
      window.SetVSync(asked > 0);
      vsync = asked;
    }
    step = measured ? fixedStep : static_cast<float>(pacing.WaitForNextFrame());
  }

  int status = 0;
  if (!windowOptions.screenshotPath.empty()) {
    PixelImage image;
    renderer.CaptureViewport(image);
    std::string error;
    if (!WritePng(windowOptions.screenshotPath, image, error)) status = Fail(error);
  }
  host.engine().SetInputSource(nullptr);
  host.engine().SetMixesItself(true);  // the device goes before the host
  if (measured) {
    const RenderStats& last = renderer.Stats();
    std::printf("%s: %d frames, %.2f s of game time; last frame: %d draw calls, %lld triangles, %d mesh instances\n",
                kProgram, frames, host.world().time().time, last.drawCalls, static_cast<long long>(last.triangles),
                last.meshInstances);
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  app::RunOptions options;
  app::WindowOptions windowOptions;
  std::vector<std::pair<std::string, std::string>> extra;
  std::string error;
  if (!app::ParseRunOptions(argc, argv, app::WindowFlags(), options, extra, error) ||
      !app::ParseWindowOptions(extra, windowOptions, error)) {
    if (error == "help") {
      std::fputs(app::UsageText(kProgram, app::WindowFlags()).c_str(), stdout);
      return 0;
    }
    std::fprintf(stderr, "%s: %s\n(see %s --help)\n", kProgram, error.c_str(), kProgram);
    return 2;
  }

  engine::WindowSettings windowSettings;
  windowSettings.referenceSize = {static_cast<float>(options.screenWidth), static_cast<float>(options.screenHeight)};
  windowSettings.fullscreen = windowOptions.fullscreen;
  if (windowOptions.frames > 0) {
    // Measured runs and screenshots get the same image whatever the screen: half the reference.
    windowSettings.width = options.screenWidth / 2;
    windowSettings.height = options.screenHeight / 2;
  }
  auto window = engine::SdlWindow::Open(windowSettings, error);
  if (!window)
    return Fail(error +
                "\nTo watch a battle without a display, run the headless simulator:"
                "\n  skelvane-sim --survival --max-seconds 60 --trace - --json");
  auto atlas = engine::FontAtlas::Bake(engine::DefaultFontAtlasSettings(), error);
  if (!atlas) return Fail(error);
  auto renderer = engine::Gles3Renderer::Create(*atlas, {}, error);
  if (!renderer) return Fail(error);

  app::GameHost host(options);
  try {
    host.Prepare();
    app::GameInputScript script(host);
    if (!host.options().inputFile.empty()) {
      try {
        script.Load(host.options().inputFile);
      } catch (const engine::InputScriptError& e) {
        std::fprintf(stderr, "%s: --input: %s\n", kProgram, e.what());
        return 2;
      }
    }
    return Play(host, *window, *renderer, *atlas, windowOptions, host.options().inputFile.empty() ? nullptr : &script.source());
  } catch (const engine::ContentError& e) {
    std::fprintf(stderr, "%s: bad content: %s\n", kProgram, e.what());
    return 3;
  }
}

// The render demo: the renderer, the window and the desktop input on a made-up battlefield, until the
// game's own scenes take over the window. Escape or closing the window quits; the animation pauses
// while the window is out of focus. See demo_options.h for the flags.
#include <cstdio>
#include <string>
#include <vector>

#include "app/render-demo/demo_options.h"
#include "app/render-demo/demo_scene.h"
#include "engine/backends/gles3/gles3_renderer.h"
#include "engine/backends/sdl/frame_limiter.h"
#include "engine/backends/sdl/sdl_window.h"
#include "engine/render/font_atlas.h"
#include "engine/render/image.h"

namespace {

constexpr const char* kProgram = "skelvane-render-demo";
constexpr float kStepSeconds = 1.0f / 60.0f;

int Fail(const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", kProgram, message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace engine;
  std::string error;
  auto options = render_demo::ParseDemoOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::fprintf(stderr, "%s: %s\n%s", kProgram, error.c_str(), render_demo::kUsage);
    return 2;
  }
  if (options->help) {
    std::fputs(render_demo::kUsage, stdout);
    return 0;
  }

  WindowSettings windowSettings;
  windowSettings.title = "Skelvane render demo";
  // Measured runs and screenshots get the same image whatever the screen.
  if (options->frames > 0) {
    windowSettings.width = static_cast<int>(windowSettings.referenceSize.x / 2);
    windowSettings.height = static_cast<int>(windowSettings.referenceSize.y / 2);
  }
  auto window = SdlWindow::Open(windowSettings, error);
  if (!window) return Fail(error);
  auto atlas = FontAtlas::Bake(DefaultFontAtlasSettings(), error);
  if (!atlas) return Fail(error);
  auto renderer = Gles3Renderer::Create(*atlas, {}, error);
  if (!renderer) return Fail(error);

  render_demo::DemoScene scene(*renderer, {options->invaders, options->shadows});
  RenderFrame frame;
  DesktopInput input;
  WindowEvents events;
  SteadyFrameClock clock;
  FrameLimiter limiter(60.0, clock);
  // A run with a frame count is a measurement or a screenshot: it goes as fast as it can.
  const bool paced = options->frames == 0;
  bool paused = false;
  int frames = 0;
  RenderStats lastFrame;
  while (true) {
    window->PollEvents(events, input);
    if (events.quitRequested || input.backPressed) break;
    if (events.focusLost) paused = true;
    if (events.focusGained) paused = false;
    if (!paused) scene.Step(kStepSeconds);

    const ScreenMapping& screen = window->Screen();
    scene.Fill(frame, screen.Viewport(), screen.DrawableWidth(), screen.DrawableHeight(), lastFrame, paused);
    renderer->BeginFrame();
    renderer->Submit(frame);
    lastFrame = renderer->Stats();
    ++frames;

    if (options->frames > 0 && frames >= options->frames) {
      if (!options->screenshotPath.empty()) {
        PixelImage image;
        renderer->CaptureViewport(image);
        if (!WritePng(options->screenshotPath, image, error)) return Fail(error);
      }
      break;
    }
    window->Present();
    if (paced) limiter.WaitForNextFrame();
  }
  std::printf("%s: %d frames; last frame: %d draw calls, %lld triangles, %d mesh instances\n", kProgram, frames,
              lastFrame.drawCalls, static_cast<long long>(lastFrame.triangles), lastFrame.meshInstances);
  return 0;
}

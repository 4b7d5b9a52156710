// The demo in a real window under Xvfb and Mesa: what its screenshots show, what shadows change, what
// a frame costs, and what happens without a display.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "app/render-demo/demo_scene.h"
#include "demo_probes.h"
#include "engine/render/image.h"
#include "engine/render/null_renderer.h"

using namespace engine;
using namespace render_demo;
using namespace render_demo_test;

namespace {

constexpr Vec2 kReference{1080, 1920};
const std::string kDemo = SKELVANE_RENDER_DEMO;

struct CommandResult {
  // Stays -1 when the pipe cannot be opened, and is -1 again when the shell ends by a signal
  // instead of exiting.
  int exitCode = -1;
  std::string output;  // standard output and error together
};

CommandResult RunCommand(const std::string& command) {
  CommandResult result;
  // The redirect belongs to the last command in the string. RunUnderXvfb passes its whole chain as
  // one quoted sh -c argument, so there it covers the errors of both demo runs.
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return result;
  std::array<char, 512> buffer;
  while (fgets(buffer.data(), buffer.size(), pipe)) result.output += buffer.data();
  int status = pclose(pipe);
  // pclose returns a wait status, not the exit code, so an exit with 2 has to be unpacked before a
  // test can compare it.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

bool HaveXvfbRun() { return RunCommand("command -v xvfb-run").exitCode == 0; }

// Runs shell commands inside one fresh X server. xvfb-run's choice of a free display can race with
// another test starting a server at the same moment; only that failure is retried.
CommandResult RunUnderXvfb(const std::string& commands) {
  CommandResult result;
  for (int attempt = 0; attempt < 3; ++attempt) {
    // The commands sit between single quotes, so they must not contain any themselves.
    result = RunCommand("xvfb-run -a -s '-screen 0 1280x1024x24' sh -c '" + commands + "'");
    // Any other outcome, a failing demo included, leaves the loop at once so that a real failure
    // is not hidden by another try. After the third attempt the last result is returned as it is.
    if (result.output.find("Xvfb failed to start") == std::string::npos) break;
  }
  return result;
}

std::string TempPath(const std::string& name) {
  // The process id keeps test processes that run side by side from overwriting each other's
  // screenshots.
  return std::string(SKELVANE_BINARY_DIR) + "/render_demo_" + std::to_string(getpid()) + "_" + name;
}

PixelImage LoadPng(const std::string& path) {
  PixelImage image;
  int channels = 0;
  // The final 4 asks for RGBA whatever the file holds, which the size computed below depends on.
  // If loading fails, rgba stays empty and it is up to the caller to check the image.
  unsigned char* pixels = stbi_load(path.c_str(), &image.width, &image.height, &channels, 4);
  if (pixels) {
    image.rgba.assign(pixels, pixels + static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
    stbi_image_free(pixels);
  }
  return image;
}

struct Pixel {
  float r, g, b;
  // The weights add up to 1, so white has luminance 1 and the thresholds in the tests can be read
  // as fractions of full brightness.
  float Luminance() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
};

// The average colour of a 5x5 patch around where `world` shows in the image.
Pixel Sample(const PixelImage& image, Vec3 world) {
  Vec3 screen = WorldToScreenPoint(DemoCamera(), world, kReference);
  // Screen points are in 1080x1920 reference units with y going up, while image rows go down. In a
  // 540x960 image the point (540, 480) becomes column 270 and row (1 - 0.25) * 960 = 720.
  int cx = static_cast<int>(screen.x / kReference.x * static_cast<float>(image.width));
  int cy = static_cast<int>((1.0f - screen.y / kReference.y) * static_cast<float>(image.height));
  Pixel sum{0, 0, 0};
  int n = 0;
  for (int y = cy - 2; y <= cy + 2; ++y)
    for (int x = cx - 2; x <= cx + 2; ++x) {
      // Pixels outside the image are left out of both the sum and the count, so a patch at the
      // edge is still a true average; a patch wholly outside comes back black.
      if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
      Rgba8 p = image.At(x, y);
      sum.r += p.r / 255.0f;
      sum.g += p.g / 255.0f;
      sum.b += p.b / 255.0f;
      ++n;
    }
  return n ? Pixel{sum.r / n, sum.g / n, sum.b / n} : Pixel{0, 0, 0};
}

// Ratios rather than fixed levels let the test hold in brighter or dimmer light: (0.3, 0.4, 0.25)
// passes, since 0.4 is above both 0.36 and 0.35.
bool IsGreenish(Pixel p) { return p.g > p.r * 1.2f && p.g > p.b * 1.4f; }
bool IsBluish(Pixel p) { return p.b > 0.2f && p.b > p.r * 1.5f && p.b > p.g * 1.3f; }
bool IsStoneGrey(Pixel p) {
  float hi = std::max({p.r, p.g, p.b}), lo = std::min({p.r, p.g, p.b});
  // Grey means the channels lie close together; the lower limit on the brightest one keeps black
  // and deep shadow from passing as stone.
  return hi - lo < 0.12f && hi > 0.35f;
}
bool IsRed(Rgba8 p) { return p.r > 90 && p.r > 2 * p.g && p.r > 2 * p.b; }

std::string Describe(Pixel p) {
  return "(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) + ")";
}

class RenderDemoWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping here also skips the test body. The headless tests below do not use this fixture, so
    // they run without xvfb-run.
    if (!HaveXvfbRun()) GTEST_SKIP() << "xvfb-run is not installed";
  }
};

TEST_F(RenderDemoWindow, TheScreenshotShowsGroundCastleGuardsInvadersAndText) {
  std::string shot = TempPath("battle.png");
  CommandResult run = RunUnderXvfb(kDemo + " --screenshot " + shot + " --frames 6");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  PixelImage image = LoadPng(shot);
  // The size is asserted first because the sampling and the pixel counts below assume a picture
  // that loaded.
  ASSERT_EQ(image.width, 540);
  ASSERT_EQ(image.height, 960);

  Pixel ground = Sample(image, OpenGroundProbe());
  EXPECT_TRUE(IsGreenish(ground)) << Describe(ground);
  Pixel roof = Sample(image, KeepRoofProbe());
  EXPECT_TRUE(IsStoneGrey(roof)) << Describe(roof);
  for (int guard : {1, 5}) {
    Pixel torso = Sample(image, GuardTorsoProbe(guard));
    EXPECT_TRUE(IsBluish(torso)) << "guard " << guard << " " << Describe(torso);
  }
  // The invaders fill the field above the castle.
  int red = 0, white = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      Rgba8 p = image.At(x, y);
      if (IsRed(p)) ++red;
      // Only the top 50 rows count towards white, so bright pixels further down cannot stand in
      // for the title.
      if (y < 50 && p.r > 230 && p.g > 230 && p.b > 230) ++white;
    }
  // At 540x960 this asks for more than 25920 red pixels, a twentieth of the picture.
  EXPECT_GT(red, image.width * image.height / 20);
  // The title's letters, white on the banner.
  EXPECT_GT(white, 300);
  std::remove(shot.c_str());
}

TEST_F(RenderDemoWindow, ShadowsOnDarkenTheGroundWhereTheyFallAndNowhereElse) {
  std::string on = TempPath("shadows_on.png"), off = TempPath("shadows_off.png");
  // The && makes the exit code zero only if both runs succeed. Both use the same frame count, so
  // the pictures should differ by their shadows alone.
  CommandResult run = RunUnderXvfb(kDemo + " --screenshot " + on + " --frames 4 --shadows on && " + kDemo +
                                   " --screenshot " + off + " --frames 4 --shadows off");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  PixelImage withShadows = LoadPng(on), without = LoadPng(off);
  // The loop below walks both images with one index, so their byte counts must agree; the next
  // check rules out two images that both failed to load.
  ASSERT_EQ(withShadows.rgba.size(), without.rgba.size());
  ASSERT_FALSE(withShadows.rgba.empty());

  Pixel shadowedOn = Sample(withShadows, KeepShadowProbe()), shadowedOff = Sample(without, KeepShadowProbe());
  // Green without shadows shows that the probe really lands on the ground, so the darkening
  // checked next is not some other object in the way.
  EXPECT_TRUE(IsGreenish(shadowedOff)) << Describe(shadowedOff);
  EXPECT_LT(shadowedOn.Luminance(), 0.75f * shadowedOff.Luminance())
      << Describe(shadowedOn) << " vs " << Describe(shadowedOff);
  Pixel openOn = Sample(withShadows, OpenGroundProbe()), openOff = Sample(without, OpenGroundProbe());
  EXPECT_NEAR(openOn.Luminance(), openOff.Luminance(), 0.02f) << Describe(openOn) << " vs " << Describe(openOff);

  // Beyond the keep every figure throws a shadow too: many pixels turn darker, hardly any lighter.
  int darker = 0, lighter = 0;
  for (size_t i = 0; i < withShadows.rgba.size(); i += 4) {
    int a = withShadows.rgba[i] + withShadows.rgba[i + 1] + withShadows.rgba[i + 2];
    int b = without.rgba[i] + without.rgba[i + 1] + without.rgba[i + 2];
    // The sums run from 0 to 765, so a margin of 30 is an average of 10 per channel and small
    // differences in shading are ignored.
    if (a < b - 30) ++darker;
    if (a > b + 30) ++lighter;
  }
  const int pixels = withShadows.width * withShadows.height;
  EXPECT_GT(darker, pixels / 20);
  EXPECT_LT(lighter, pixels / 200);
  std::remove(on.c_str());
  std::remove(off.c_str());
}

// The frame the demo reports, from its last line: draw calls and triangles.
std::pair<int, long long> ReportedFrame(const std::string& output) {
  // Both values stay -1 if the text is not found, which cannot be taken for a real count. The
  // first match is the one read, so the output of two runs must be cut apart beforehand.
  int drawCalls = -1;
  long long triangles = -1;
  size_t at = output.find("last frame: ");
  if (at != std::string::npos)
    std::sscanf(output.c_str() + at, "last frame: %d draw calls, %lld triangles", &drawCalls, &triangles);
  return {drawCalls, triangles};
}

// What the null renderer counts for the demo's frame after `frames` frames.
std::pair<int, long long> NullRendererFrame(int invaders, int frames) {
  NullRenderer renderer;
  DemoScene scene(renderer, {invaders, true});
  RenderFrame frame;
  RenderStats last;
  for (int i = 0; i < frames; ++i) {
    scene.Step(1.0f / 60.0f);
    // Each frame is given the previous frame's counts, so the loop has to run as many frames as
    // the demo it is compared with.
    scene.Fill(frame, {0, 0, 540, 960}, 540, 960, last, false);
    renderer.BeginFrame();
    renderer.Submit(frame);
    last = renderer.Stats();
  }
  return {last.drawCalls, last.triangles};
}

TEST_F(RenderDemoWindow, TheGpuDrawsWhatTheNullRendererCountsInAFlatNumberOfDrawCalls) {
  CommandResult run =
      RunUnderXvfb(kDemo + " --frames 3 --invaders 50 && " + kDemo + " --frames 3 --invaders 500");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The search resumes one past the first match. If there is no match at all, npos + 1 wraps to 0,
  // the second search fails as well, and the assertion below catches it.
  size_t second = run.output.find("last frame: ", run.output.find("last frame: ") + 1);
  ASSERT_NE(second, std::string::npos) << run.output;
  auto few = ReportedFrame(run.output.substr(0, second));
  auto many = ReportedFrame(run.output.substr(second));
  EXPECT_EQ(few.first, many.first);
  EXPECT_LE(many.first, 40);
  EXPECT_EQ(few, NullRendererFrame(50, 3));
  EXPECT_EQ(many, NullRendererFrame(500, 3));
}

TEST(RenderDemoHeadless, WithoutADisplayItSaysSoAndFails) {
  // Both display variables are removed, and the runtime directory points nowhere so that a Wayland
  // socket cannot be found by its default name either.
  CommandResult run = RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR=/nonexistent " + kDemo + " --frames 1");
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.output.find("no display available"), std::string::npos) << run.output;
}

TEST(RenderDemoHeadless, BadFlagsFailBeforeAnyWindowOpens) {
  CommandResult run = RunCommand("env -u DISPLAY " + kDemo + " --shadows maybe");
  // The exact code and the usage text tell a rejected flag from a failure to open the window.
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.output.find("--shadows wants 'on' or 'off'"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("usage:"), std::string::npos);
}

}  // namespace

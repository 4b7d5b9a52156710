// The game in a real window under Xvfb and Mesa, on a small battle of its own (battle_fixture/) and on
// the game's own: what its screenshot shows, what the shadow setting changes, and how it fails without
// a display. Where to
// look in the image comes from the fixture's own scene, loaded headless: the camera, the keep, the
// Guards and the sun, so the probes follow the content.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "app/common/game_host.h"
#include "engine/camera/camera.h"
#include "engine/core/transform.h"
#include "engine/effects/light.h"
#include "engine/render/image.h"

namespace {

using namespace engine;

constexpr Vec2 kReference{1080, 1920};
const std::string kGame = SKELVANE_WINDOW_GAME;
const std::string kFixture = std::string(SKELVANE_SOURCE_DIR) + "/tests/window/battle_fixture";

struct CommandResult {
  int exitCode = -1;
  std::string output;  // standard output and error together
};

CommandResult RunCommand(const std::string& command) {
  CommandResult result;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return result;
  std::array<char, 512> buffer;
  while (fgets(buffer.data(), buffer.size(), pipe)) result.output += buffer.data();
  int status = pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// One fresh X server per call; xvfb-run's pick of a free display can race with another test's, and
// only that failure is retried.
CommandResult RunUnderXvfb(const std::string& commands) {
  CommandResult result;
  for (int attempt = 0; attempt < 3; ++attempt) {
    result = RunCommand("xvfb-run -a -s '-screen 0 1280x1024x24' sh -c '" + commands + "'");
    if (result.output.find("Xvfb failed to start") == std::string::npos) break;
  }
  return result;
}

std::string TempPath(const std::string& name) {
  return std::string(SKELVANE_BINARY_DIR) + "/window_" + std::to_string(getpid()) + "_" + name;
}

// The game on the fixture with a fresh save folder, `frames` frames of 1/60 s, then a screenshot.
std::string ShotCommand(const std::string& shot, const std::string& flags) {
  return kGame + " --content " + kFixture + " --save-dir " + TempPath("save") + " --frames 120 --screenshot " + shot +
         " " + flags;
}

PixelImage LoadPng(const std::string& path) {
  PixelImage image;
  int channels = 0;
  unsigned char* pixels = stbi_load(path.c_str(), &image.width, &image.height, &channels, 4);
  if (pixels) {
    image.rgba.assign(pixels, pixels + static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
    stbi_image_free(pixels);
  }
  return image;
}

struct Pixel {
  float r, g, b;
  float Luminance() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
};

std::string Describe(Pixel p) {
  return "(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) + ")";
}
bool IsGreenish(Pixel p) { return p.g > p.r * 1.2f && p.g > p.b * 1.4f; }
bool IsBluish(Pixel p) { return p.b > 0.2f && p.b > p.r * 1.5f && p.b > p.g * 1.3f; }
bool IsStoneGrey(Pixel p) {
  float hi = std::max({p.r, p.g, p.b}), lo = std::min({p.r, p.g, p.b});
  return hi - lo < 0.12f && hi > 0.35f;
}
bool IsRed(Rgba8 p) { return p.r > 90 && p.r > 2 * p.g && p.r > 2 * p.b; }

// Where the fixture's things are, read from its scene as the game loads it.
struct FixtureProbes {
  PerspectiveCamera camera;
  Vec3 keepRoof, keepShadow, openGround;
  std::vector<Vec3> guardTorsos;
};

FixtureProbes LoadProbes() {
  app::RunOptions options;
  options.contentDir = kFixture;
  options.saveDir = TempPath("probe-save");
  app::GameHost host(options);
  host.Prepare();
  host.Start();
  for (int frame = 0; frame < 60 && !host.Loaded(); ++frame) host.Step(1.0f / 60.0f);
  EXPECT_TRUE(host.Loaded());
  World& world = host.world();
  FixtureProbes probes;
  probes.camera = Camera::Main()->Perspective();
  const Transform& keep = world.FindObject("Castle/Keep")->transform();
  const Vec3 keepCentre = keep.Position(), keepSize = keep.localScale;
  probes.keepRoof = keepCentre + Vec3{0, keepSize.y * 0.5f, 0};
  // The shadow of the middle of the keep's side that faces the sun's travel, on the ground.
  const Vec3 sun = world.FindObject("Sun")->GetComponent<Light>()->Direction();
  const Vec3 side = keepCentre + Vec3{keepSize.x * 0.5f * (sun.x > 0 ? 1.0f : -1.0f), 0, 0};
  probes.keepShadow = side + sun * (side.y / -sun.y);
  probes.openGround = {3, 0, 5};
  for (const char* guard : {"Guards/Guard1", "Guards/Guard3"})
    probes.guardTorsos.push_back(world.FindObject(std::string(guard) + "/Graphic/Body")->transform().Position());
  std::filesystem::remove_all(options.saveDir);
  return probes;
}

// The average colour of a 5x5 patch around where `world` shows in the image.
Pixel Sample(const PixelImage& image, const PerspectiveCamera& camera, Vec3 world) {
  Vec3 screen = WorldToScreenPoint(camera, world, kReference);
  int cx = static_cast<int>(screen.x / kReference.x * static_cast<float>(image.width));
  int cy = static_cast<int>((1.0f - screen.y / kReference.y) * static_cast<float>(image.height));
  Pixel sum{0, 0, 0};
  int n = 0;
  for (int y = cy - 2; y <= cy + 2; ++y)
    for (int x = cx - 2; x <= cx + 2; ++x) {
      if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
      Rgba8 p = image.At(x, y);
      sum.r += p.r / 255.0f;
      sum.g += p.g / 255.0f;
      sum.b += p.b / 255.0f;
      ++n;
    }
  return n ? Pixel{sum.r / n, sum.g / n, sum.b / n} : Pixel{0, 0, 0};
}

class WindowGame : public ::testing::Test {
 protected:
  void SetUp() override {
    if (RunCommand("command -v xvfb-run").exitCode != 0) GTEST_SKIP() << "xvfb-run is not installed";
    probes = LoadProbes();
  }
  void TearDown() override { std::filesystem::remove_all(TempPath("save")); }
  FixtureProbes probes;
};

TEST_F(WindowGame, AfterTwoSecondsOfBattleTheShotShowsGroundCastleGuardsAndInvaders) {
  const std::string shot = TempPath("battle.png");
  CommandResult run = RunUnderXvfb(ShotCommand(shot, ""));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("2.00 s of game time"), std::string::npos) << run.output;
  PixelImage image = LoadPng(shot);
  ASSERT_EQ(image.width, 540);
  ASSERT_EQ(image.height, 960);

  Pixel ground = Sample(image, probes.camera, probes.openGround);
  EXPECT_TRUE(IsGreenish(ground)) << Describe(ground);
  Pixel roof = Sample(image, probes.camera, probes.keepRoof);
  EXPECT_TRUE(IsStoneGrey(roof)) << Describe(roof);
  for (Vec3 torso : probes.guardTorsos) {
    Pixel p = Sample(image, probes.camera, torso);
    EXPECT_TRUE(IsBluish(p)) << Describe(p);
  }
  int red = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (IsRed(image.At(x, y))) ++red;
  EXPECT_GT(red, image.width * image.height / 100) << "thirty invaders on the field";
  std::remove(shot.c_str());
}

TEST_F(WindowGame, TheShadowSettingDarkensTheGroundWhereShadowsFallAndNowhereElse) {
  const std::string on = TempPath("shadows_on.png"), off = TempPath("shadows_off.png");
  CommandResult run = RunUnderXvfb(ShotCommand(on, "--shadows on") + " && " + ShotCommand(off, "--shadows off"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  PixelImage withShadows = LoadPng(on), without = LoadPng(off);
  ASSERT_FALSE(withShadows.rgba.empty());
  ASSERT_EQ(withShadows.rgba.size(), without.rgba.size());

  Pixel shadowedOn = Sample(withShadows, probes.camera, probes.keepShadow);
  Pixel shadowedOff = Sample(without, probes.camera, probes.keepShadow);
  EXPECT_TRUE(IsGreenish(shadowedOff)) << Describe(shadowedOff);
  EXPECT_LT(shadowedOn.Luminance(), 0.75f * shadowedOff.Luminance())
      << Describe(shadowedOn) << " vs " << Describe(shadowedOff);
  Pixel openOn = Sample(withShadows, probes.camera, probes.openGround);
  Pixel openOff = Sample(without, probes.camera, probes.openGround);
  EXPECT_NEAR(openOn.Luminance(), openOff.Luminance(), 0.02f) << Describe(openOn) << " vs " << Describe(openOff);

  int darker = 0, lighter = 0;
  for (size_t i = 0; i < withShadows.rgba.size(); i += 4) {
    int a = withShadows.rgba[i] + withShadows.rgba[i + 1] + withShadows.rgba[i + 2];
    int b = without.rgba[i] + without.rgba[i + 1] + without.rgba[i + 2];
    if (a < b - 30) ++darker;
    if (a > b + 30) ++lighter;
  }
  const int pixels = withShadows.width * withShadows.height;
  EXPECT_GT(darker, pixels / 50);
  EXPECT_LT(lighter, pixels / 200);
  std::remove(on.c_str());
  std::remove(off.c_str());
}

// The game's own battle, with invaders released by a script as a designer would: the shares of the
// image that ground, castle, Guards and invaders take, whatever their exact places.
TEST(WindowRealBattle, AfterFiveSecondsTheShotShowsGroundCastleGuardsAndInvaders) {
  if (RunCommand("command -v xvfb-run").exitCode != 0) GTEST_SKIP() << "xvfb-run is not installed";
  const std::string shot = TempPath("real_battle.png");
  const std::string spawns = std::string(SKELVANE_SOURCE_DIR) + "/tests/window/real_battle/spawns.jsonl";
  CommandResult run = RunUnderXvfb(kGame + " --survival --input " + spawns + " --save-dir " + TempPath("real-save") +
                                   " --frames 300 --screenshot " + shot);
  std::filesystem::remove_all(TempPath("real-save"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  int drawCalls = -1;
  if (size_t at = run.output.find("last frame: "); at != std::string::npos)
    std::sscanf(run.output.c_str() + at, "last frame: %d draw calls", &drawCalls);
  EXPECT_GT(drawCalls, 0) << run.output;
  EXPECT_LE(drawCalls, 40) << "instanced drawing keeps the draw calls flat however many figures there are";
  PixelImage image = LoadPng(shot);
  ASSERT_FALSE(image.rgba.empty());

  int green = 0, grey = 0, blue = 0, red = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const Rgba8 c = image.At(x, y);
      const Pixel p{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f};
      green += IsGreenish(p);
      grey += IsStoneGrey(p);
      blue += IsBluish(p);
      red += IsRed(c);
    }
  const int pixels = image.width * image.height;
  EXPECT_GT(green, pixels / 3) << "the ground";
  EXPECT_GT(grey, pixels / 10) << "the castle wall";
  EXPECT_GT(blue, pixels / 500) << "the Guards";
  EXPECT_GT(red, pixels / 500) << "twenty invaders";
  std::remove(shot.c_str());
}

TEST(WindowGameHeadless, WithoutADisplayItSaysSoFirstAndPointsToASimulatorCommandThatWorks) {
  CommandResult run = RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR " + kGame + " --frames 1");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.output.rfind("skelvane: no display available", 0), 0u) << "nothing before the game's own message:\n"
                                                                       << run.output;
  const std::string lead = "\n  ";
  const size_t at = run.output.find(lead);
  ASSERT_NE(at, std::string::npos) << run.output;
  std::string command = run.output.substr(at + lead.size());
  command = command.substr(0, command.find('\n'));
  EXPECT_NE(command.find("skelvane-sim"), std::string::npos) << command;
  const CommandResult hinted = RunCommand(command + " >/dev/null");
  EXPECT_EQ(hinted.exitCode, 0) << "the command works as printed: " << command << "\n" << hinted.output;
}

TEST(WindowGameHeadless, BadFlagsAreRefusedBeforeAnyWindowOpens) {
  for (const auto& [flags, message] : std::vector<std::pair<std::string, std::string>>{
           {"--shadows maybe", "--shadows: expected on or off"},
           {"--screenshot shot.jpg", "--screenshot: expected a file name ending in .png, got \"shot.jpg\""},
           // Flags the window cannot honour are refused, never dropped.
           {"--dt 0.02", "--dt: the window steps by the real time of each frame; give --frames N"},
           {"--player bot", "--player bot: the bot plays by casting spells"}}) {
    SCOPED_TRACE(flags);
    CommandResult run = RunCommand("env -u DISPLAY " + kGame + " " + flags);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find(message), std::string::npos) << run.output;
  }
}

}  // namespace

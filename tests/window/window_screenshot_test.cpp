// The game in a real window under Xvfb and Mesa, on a small battle of its own (battle_fixture/) and on
// the game's own: what its screenshot shows, what the shadow setting changes, and how it fails without
// a display. Where to
// look in the image comes from the fixture's own scene, loaded headless: the camera, the keep, the
// Guards and the sun, so the probes follow the content.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/common/game_host.h"
#include "engine/camera/camera.h"
#include "engine/core/transform.h"
#include "engine/effects/light.h"
#include "engine/render/image.h"
#include "tests/window/shot_support.h"

namespace {

using namespace engine;
using namespace windowtest;

const std::string kGame = SKELVANE_WINDOW_GAME;
const std::string kFixture = std::string(SKELVANE_SOURCE_DIR) + "/tests/window/battle_fixture";

// The game on the fixture with a fresh save folder, `frames` frames of 1/60 s, then a screenshot.
std::string ShotCommand(const std::string& shot, const std::string& flags) {
  return kGame + " --content " + kFixture + " --save-dir " + TempPath("save") + " --frames 120 --screenshot " + shot +
         " " + flags;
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

class WindowGame : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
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

// The game's own battle, mission 1 as the main command starts it, its first waves on the field: the
// shares of the image that ground, castle, Guards and invaders take, whatever their exact places.
TEST(WindowRealBattle, AfterTwentySecondsTheShotShowsGroundCastleGuardsAndInvaders) {
  if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  const std::string shot = TempPath("real_battle.png");
  CommandResult run = RunUnderXvfb(kGame + " --mission 1 --save-dir " + TempPath("real-save") +
                                   " --dt 0.1 --frames 200 --screenshot " + shot);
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
  // The HUD's spell bar stands over the foot of the wall.
  EXPECT_GT(grey, pixels / 20) << "the castle wall";
  EXPECT_GT(blue, pixels / 500) << "the Guards";
  EXPECT_GT(red, pixels / 1500) << "the invaders of the first waves";
  std::remove(shot.c_str());
}

// Spells cast by scripted gestures in the game's own battle, caught mid-effect: the light ray's band
// across the field where the swipe was, the lightning bolt down the column under the swipe's start,
// and the falling star's burst where the tap was. The probes come from the battle's own camera.
struct Glow {
  float luminance = 0;
  Pixel colour{0, 0, 0};
};

// The brightest pixel within `radius` pixels of where `world` shows.
Glow Brightest(const PixelImage& image, const PerspectiveCamera& camera, Vec3 world, int radius) {
  const ImagePoint at = WhereShown(image, camera, world);
  Glow best;
  for (int y = at.y - radius; y <= at.y + radius; ++y)
    for (int x = at.x - radius; x <= at.x + radius; ++x) {
      if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
      const Rgba8 c = image.At(x, y);
      const Pixel p{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f};
      if (p.Luminance() > best.luminance) best = {p.Luminance(), p};
    }
  return best;
}

TEST(WindowSpells, MidEffectTheShotShowsTheRayTheBoltAndTheStarWhereTheirGesturesWere) {
  if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  app::RunOptions options;
  options.contentDir = std::string(SKELVANE_SOURCE_DIR) + "/content";
  options.saveDir = TempPath("spells-probe-save");
  PerspectiveCamera camera;
  {
    app::GameHost host(options);
    host.Prepare();
    host.Start();
    for (int frame = 0; frame < 60 && !host.Loaded(); ++frame) host.Step(1.0f / 60.0f);
    ASSERT_TRUE(host.Loaded());
    camera = Camera::Main()->Perspective();
  }
  std::filesystem::remove_all(options.saveDir);
  auto at = [&](Vec3 world) {
    const Vec3 p = WorldToScreenPoint(camera, world, kReference);
    return "[" + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)) + "]";
  };
  // A swipe to the right across depth 15 once the ray has cooled down, a tap at (6, 28) for the star
  // (rank 3: ready at 6 s), and a swipe down the column x = -6 for the bolt; the shot at 8.33 s.
  const float rayDepth = 15, boltColumn = -6;
  const Vec3 star{6, 1, 28};
  const std::string script = TempPath("spells.jsonl");
  {
    FILE* f = std::fopen(script.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fprintf(f, "{\"t\":7.0,\"gesture\":\"swipe\",\"fingers\":1,\"from\":%s,\"to\":%s,\"duration\":0.2}\n",
                 at({8, 1, rayDepth}).c_str(), at({-8, 1, rayDepth}).c_str());
    std::fprintf(f, "{\"t\":7.6,\"gesture\":\"tap\",\"fingers\":1,\"at\":%s}\n", at(star).c_str());
    std::fprintf(f, "{\"t\":7.9,\"gesture\":\"swipe\",\"fingers\":1,\"from\":%s,\"to\":%s,\"duration\":0.2}\n",
                 at({boltColumn, 1, 32}).c_str(), at({boltColumn, 1, 12}).c_str());
    std::fclose(f);
  }
  const std::string shot = TempPath("spells.png");
  CommandResult run = RunUnderXvfb(kGame + " --survival --unlock-all --input " + script + " --rank FallingStar=3 --active FallingStar" +
                                   " --save-dir " + TempPath("spells-save") + " --frames 500 --screenshot " + shot);
  std::filesystem::remove_all(TempPath("spells-save"));
  std::remove(script.c_str());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  PixelImage image = LoadPng(shot);
  ASSERT_FALSE(image.rgba.empty());

  for (float x : {-10.0f, -5.0f, 0.0f, 5.0f, 10.0f}) {
    Pixel band = Sample(image, camera, {x, 1.5f, rayDepth});
    EXPECT_FALSE(IsGreenish(band)) << "the ray's band at x " << x << ": " << Describe(band);
    EXPECT_GT(band.Luminance(), 0.75f) << "the ray's band at x " << x << ": " << Describe(band);
  }
  EXPECT_TRUE(IsGreenish(Sample(image, camera, {-10, 0, rayDepth + 6}))) << "only the band is lit";

  int boltSeen = 0, mirrorSeen = 0;
  for (float z : {34.0f, 26.0f, 20.0f, 8.0f}) {
    const Glow bolt = Brightest(image, camera, {boltColumn, 2, z}, 12);
    boltSeen += bolt.luminance > 0.75f && bolt.colour.b > 0.85f;
    const Glow mirror = Brightest(image, camera, {-boltColumn, 2, z}, 12);
    mirrorSeen += mirror.luminance > 0.75f && mirror.colour.b > 0.85f;
  }
  EXPECT_GE(boltSeen, 3) << "the bolt down its column";
  EXPECT_EQ(mirrorSeen, 0) << "and nowhere else";

  const Glow burst = Brightest(image, camera, {star.x, 0.6f, star.z}, 20);
  EXPECT_GT(burst.colour.r, 0.8f) << Describe(burst.colour);
  EXPECT_LT(burst.colour.b, 0.6f) << "a fiery burst where the star fell: " << Describe(burst.colour);
  std::remove(shot.c_str());
}

TEST(WindowScreenshot, AShotThatCannotBeWrittenFailsTheRunAndALinkAtItsPathStaysALink) {
  if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  const std::string link = TempPath("full.png");
  std::filesystem::remove(link);
  std::filesystem::create_symlink("/dev/full", link);
  CommandResult run = RunUnderXvfb(kGame + " --content " + kFixture + " --save-dir " + TempPath("save") +
                                   " --frames 2 --screenshot " + link);
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("--screenshot: cannot write"), std::string::npos) << run.output;
  EXPECT_TRUE(std::filesystem::is_symlink(std::filesystem::symlink_status(link))) << "what is at the path stays";
  std::filesystem::remove(link);
  std::filesystem::remove_all(TempPath("save"));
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
           {"--window 1080", "--window: expected WIDTHxHEIGHT in pixels from 16 to 16384, e.g. 1080x1920, got \"1080\""}}) {
    SCOPED_TRACE(flags);
    CommandResult run = RunCommand("env -u DISPLAY " + kGame + " " + flags);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find(message), std::string::npos) << run.output;
  }
}

}  // namespace

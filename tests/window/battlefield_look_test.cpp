// The battlefield as a phone shows it, at 540x960 and at 1080x1920: every invader kind in its own
// accent colour where it stands, a fallen Guard's marker drawn as a skull, a kill's coins in gold.
// The battle is played twice from one seed and one script: headless first, to find a frame worth a
// shot and where everything stands then, and in the window for as many frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/common/battle_start.h"
#include "app/common/game_host.h"
#include "app/common/game_input_script.h"
#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/scene_render/mesh_renderer.h"
#include "game/battlefield/unit.h"
#include "tests/window/shot_support.h"

namespace {

using namespace engine;
using namespace windowtest;

const std::string kGame = SKELVANE_WINDOW_GAME;
constexpr float kStep = 0.1f;
constexpr int kLongestSearch = 600;  // frames: a minute of battle
constexpr float kCoinClearOfTheBody = 0.1f;  // seconds of flight

// The part of each kind that carries its colour, below the invader's own object.
struct Accent {
  const char* kind;
  const char* part;
};
constexpr Accent kAccents[] = {{"Footman", "Graphic/Pose/Body"},   {"Spearman", "Graphic/Pose/Arm/Pennant"},
                               {"Raider", "Graphic/Pose/Body"},    {"Skeleton", "Graphic/Pose/Head"},
                               {"Magician", "Graphic/Pose/Robe"},  {"Giant", "Graphic/Pose/Body"}};

// Mission 1 with a few of every kind on top of its waves: Giants early, to fell a Guard of the first
// rank while the others, released later, are still on their way.
constexpr const char* kScript =
    "{\"t\":0.0,\"spawn\":\"Giant\",\"count\":2}\n"
    "{\"t\":0.0,\"spawn\":\"Footman\",\"count\":4}\n"
    "{\"t\":12.0,\"spawn\":\"Footman\",\"count\":2}\n"
    "{\"t\":13.0,\"spawn\":\"Spearman\",\"count\":2}\n"
    "{\"t\":14.0,\"spawn\":\"Skeleton\",\"count\":2}\n"
    "{\"t\":15.0,\"spawn\":\"Magician\",\"count\":2}\n"
    "{\"t\":19.0,\"spawn\":\"Raider\",\"count\":2}\n";

struct Figure {
  std::string kind;
  Vec3 accent;
};
struct SkullProbe {
  Vec3 forehead, eyeLeft, eyeRight, jaw;
};

// What the headless run saw after `frames` steps: the first moment with every kind on the field, a
// skull shown and coins in the air.
struct Moment {
  int frames = 0;
  PerspectiveCamera camera;
  std::map<std::string, Color> accentColours;  // as authored
  std::vector<Figure> figures;
  std::vector<SkullProbe> skulls;
  std::vector<Vec3> coins;
};

std::string KindOf(const GameObject& object) {
  const std::string& name = object.name;
  const size_t clone = name.find("(Clone)");
  return clone == std::string::npos ? name : name.substr(0, clone);
}

void Observe(const World& world, Moment& m) {
  m.figures.clear();
  m.skulls.clear();
  m.coins.clear();
  std::vector<game::Unit*> units;
  world.FindAll(units);
  for (const game::Unit* unit : units) {
    if (!unit->IsAlive) continue;
    const std::string kind = KindOf(unit->gameObject());
    for (const Accent& accent : kAccents) {
      if (kind != accent.kind) continue;
      const Transform* part = unit->transform().Find(accent.part);
      if (!part) continue;
      m.figures.push_back({kind, part->Position()});
      if (const auto* look = part->gameObject().GetComponent<MeshRenderer>()) m.accentColours[kind] = look->color;
    }
  }
  std::vector<Animator*> animators;
  world.FindAll(animators);
  for (const Animator* animator : animators) {
    if (animator->CurrentStateName() != "Skull") continue;
    const Transform* skull = animator->transform().Find("Skull");
    if (!skull || !skull->gameObject().ActiveInHierarchy()) continue;
    // A point on the brow, above the sockets, in the cranium's unit sphere.
    m.skulls.push_back({skull->Find("Cranium")->TransformPoint({0, 0.3f, 0.35f}), skull->Find("EyeLeft")->Position(),
                        skull->Find("EyeRight")->Position(), skull->Find("Jaw")->Position()});
  }
  if (const GameObject* coins = world.FindObject("Battlefield/Coins"))
    for (const Particle& coin : coins->GetComponent<ParticleSystem>()->LiveParticles())
      // A coin just out of the body is still inside it.
      if (coin.startLifetime - coin.remainingLifetime >= kCoinClearOfTheBody) m.coins.push_back(coin.position);
}

bool EveryKindShown(const Moment& m) {
  return std::all_of(std::begin(kAccents), std::end(kAccents), [&](const Accent& a) {
    return std::any_of(m.figures.begin(), m.figures.end(), [&](const Figure& f) { return f.kind == a.kind; });
  });
}

app::RunOptions Options(const std::string& script, const std::string& saveDir) {
  app::RunOptions options;
  options.contentDir = std::string(SKELVANE_SOURCE_DIR) + "/content";
  options.saveDir = saveDir;
  options.mission = 1;
  options.dt = kStep;
  options.inputFile = script;
  return options;
}

Moment FindMoment(const std::string& script) {
  Moment m;
  const std::string saveDir = TempPath("look-probe-save");
  {
    app::GameHost host(Options(script, saveDir));
    host.Prepare();
    app::GameInputScript input(host);
    input.Load(script);
    host.engine().SetInputSource(&input.source());
    host.Start([&host] {
      std::string refusal;
      EXPECT_TRUE(app::StartRequestedBattle(host.options(), refusal)) << refusal;
    });
    for (int frame = 1; frame <= kLongestSearch && m.frames == 0; ++frame) {
      host.Step(kStep);
      if (!host.Loaded()) continue;
      Observe(host.world(), m);
      if (EveryKindShown(m) && !m.skulls.empty() && m.coins.size() >= 2) {
        m.frames = frame;
        m.camera = Camera::MainOf(host.world())->Perspective();
      }
    }
    host.engine().SetInputSource(nullptr);
  }
  std::filesystem::remove_all(saveDir);
  return m;
}

// A colour with its brightness taken out, so a part in shade still matches its own paint.
Vec3 Hue(float r, float g, float b) {
  const float top = std::max({r, g, b, 1e-3f});
  return {r / top, g / top, b / top};
}
Vec3 Hue(Color c) { return Hue(c.r, c.g, c.b); }
Vec3 Hue(Pixel p) { return Hue(p.r, p.g, p.b); }

// The kind whose authored accent is nearest in hue to `p`.
std::string NearestAccent(const Moment& m, Pixel p) {
  std::string best;
  float bestDistance = 1e9f;
  for (const auto& [kind, colour] : m.accentColours) {
    const float d = (Hue(colour) - Hue(p)).Length();
    if (d < bestDistance) bestDistance = d, best = kind;
  }
  return best;
}

bool IsBone(Pixel p) {
  const float hi = std::max({p.r, p.g, p.b}), lo = std::min({p.r, p.g, p.b});
  return p.Luminance() > 0.6f && hi - lo < 0.2f;
}
bool IsSocket(Pixel p) { return p.Luminance() < 0.3f; }
bool IsGold(Pixel p) { return p.r > 0.6f && p.g > 0.55f * p.r && p.g < 0.95f * p.r && p.b < 0.55f * p.r; }

class BattlefieldLook : public ::testing::TestWithParam<int> {};

TEST_P(BattlefieldLook, KindsShowTheirAccentsAFallenGuardASkullAndCoinsGold) {
  if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  const int width = GetParam(), height = width * 16 / 9;
  const std::string script = TempPath("look.jsonl");
  {
    FILE* f = std::fopen(script.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs(kScript, f);
    std::fclose(f);
  }
  const Moment m = FindMoment(script);
  ASSERT_GT(m.frames, 0) << "no frame within a minute had every kind on the field, a skull and coins";

  const std::string shot = TempPath("look.png");
  const std::string window = std::to_string(width) + "x" + std::to_string(height);
  CommandResult run = RunUnderXvfb(kGame + " --mission 1 --input " + script + " --dt " + std::to_string(kStep) +
                                       " --frames " + std::to_string(m.frames) + " --window " + window +
                                       " --save-dir " + TempPath("look-save") + " --screenshot " + shot,
                                   "1280x2000");
  std::filesystem::remove_all(TempPath("look-save"));
  std::remove(script.c_str());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const PixelImage image = LoadPng(shot);
  std::remove(shot.c_str());
  ASSERT_EQ(image.width, width);
  ASSERT_EQ(image.height, height);
  const int radius = width / 540;  // the same patch of the world at either size

  for (const Accent& accent : kAccents) {
    SCOPED_TRACE(accent.kind);
    int seen = 0, shown = 0;
    std::string sampled;
    for (const Figure& figure : m.figures) {
      if (figure.kind != accent.kind) continue;
      ++seen;
      const Pixel p = Sample(image, m.camera, figure.accent, radius);
      shown += NearestAccent(m, p) == accent.kind;
      sampled += " " + Describe(p);
    }
    EXPECT_GT(shown, 0) << seen << " on the field, none in its own accent where it stands:" << sampled;
  }

  int skulls = 0;
  for (const SkullProbe& skull : m.skulls)
    skulls += IsBone(Sample(image, m.camera, skull.forehead, radius)) &&
              IsSocket(Sample(image, m.camera, skull.eyeLeft, radius)) &&
              IsSocket(Sample(image, m.camera, skull.eyeRight, radius)) && IsBone(Sample(image, m.camera, skull.jaw, radius));
  EXPECT_GT(skulls, 0) << m.skulls.size() << " fallen Guards, no marker with a bone brow and jaw and dark sockets";

  int gold = 0;
  std::string notGold;
  for (Vec3 coin : m.coins) {
    const Pixel p = Sample(image, m.camera, coin, 0);
    if (IsGold(p)) ++gold;
    else notGold += " " + Describe(p);
  }
  EXPECT_GE(gold * 2, static_cast<int>(m.coins.size())) << gold << " of " << m.coins.size() << " coins gold;" << notGold;
}

INSTANTIATE_TEST_SUITE_P(PhoneScreens, BattlefieldLook, ::testing::Values(540, 1080),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return info.param == 540 ? std::string("Phone540x960") : std::string("Phone1080x1920");
                         });

}  // namespace

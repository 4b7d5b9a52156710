/*
 * Builds a small battlefield and turns it into a render frame. The constructor creates the meshes,
 * describes each figure as a list of coloured parts, and scatters invaders and burst particles
 * from one seeded random source. Step alone moves time, walkers and the lightning; Fill is const
 * and rebuilds the whole frame from the current state, so it can be repeated while time stands
 * still. The bolt draws from the same random source as the constructor, so adding or reordering
 * draws changes what a seed produces.
 */
#include "app/render-demo/demo_scene.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace render_demo {

using engine::Mat4;
using engine::PrimitiveShape;
using engine::Quat;
using engine::RenderFrame;

namespace {

constexpr Vec3 kCameraPosition{0, 26, -22};
constexpr Vec3 kCameraTarget{0, 0, 12};
constexpr Vec3 kBurstCentre{3, 1.5f, 14};
constexpr float kBurstPeriod = 1.6f;
constexpr Vec3 kLightningTop{-5, 16, 22};
constexpr int kLightningPoints = 9;
constexpr int kInvaderLifeBars = 40;
// This table and the next are indexed by an invader's kind: 0 is a soldier, 1 a giant, which is
// slower and 1.7 times as large.
constexpr float kWalkSpeed[] = {1.1f, 0.8f};
constexpr float kKindScale[] = {1.0f, 1.7f};

Color Mix(Color a, Color b, float t) { return engine::Lerp(a, b, engine::Clamp01(t)); }

}  // namespace

// Centres the row on x = 0: in a row of five, index 0 would stand at minus two spacings and index
// 2 at 0.
Vec3 layout::GuardPosition(int index) {
  float x = (static_cast<float>(index) - static_cast<float>(kGuardCount - 1) * 0.5f) * kGuardSpacing;
  return {x, 0, kGuardZ};
}

engine::PerspectiveCamera DemoCamera() {
  engine::PerspectiveCamera camera;
  camera.verticalFovDegrees = 50;
  camera.position = kCameraPosition;
  camera.rotation = Quat::LookRotation(kCameraTarget - kCameraPosition);
  return camera;
}

DemoScene::DemoScene(engine::Renderer& renderer, const DemoSceneSettings& settings)
    : settings_(settings),
      title_("Skelvane \xC2\xB7 " + std::to_string(settings.invaders) + " invaders"),
      random_(settings.seed) {
  // Meshes are created in the order of the enum, so a shape's number is also its index in the
  // list.
  for (int i = 0; i < engine::kPrimitiveShapeCount; ++i)
    meshes_.push_back(renderer.CreateMesh(engine::MakePrimitive(static_cast<PrimitiveShape>(i))));

  // Part offsets are measured from the figure's point on the ground, because the root matrix is
  // placed there.
  guard_ = {{PrimitiveShape::Capsule, {0, layout::kGuardTorsoHeight, 0}, {0.7f, 0.55f, 0.7f}, palette::kGuard},
            {PrimitiveShape::Sphere, {0, 1.62f, 0}, {0.44f, 0.44f, 0.44f}, palette::kSkin},
            {PrimitiveShape::Cone, {0, 1.95f, 0}, {0.5f, 0.4f, 0.5f}, palette::kSteel},
            {PrimitiveShape::Box, {0.42f, 0.85f, 0.15f}, {0.1f, 0.75f, 0.55f}, palette::kSteel},
            {PrimitiveShape::Cylinder, {-0.45f, 1.2f, 0.05f}, {0.07f, 1.15f, 0.07f}, palette::kWood}};
  // Soldiers carry a sword; giants are bulkier and swing a club.
  invaderKinds_ = {
      {{PrimitiveShape::Capsule, {0, 0.75f, 0}, {0.62f, 0.5f, 0.55f}, palette::kSoldier},
       {PrimitiveShape::Sphere, {0, 1.48f, 0}, {0.4f, 0.4f, 0.4f}, palette::kSkin},
       {PrimitiveShape::Box, {0.38f, 0.9f, 0.25f}, {0.08f, 0.08f, 0.7f}, palette::kSteel}},
      {{PrimitiveShape::Capsule, {0, 0.8f, 0}, {0.8f, 0.55f, 0.7f}, palette::kGiant},
       {PrimitiveShape::Sphere, {0, 1.55f, 0}, {0.45f, 0.45f, 0.45f}, palette::kSkin},
       {PrimitiveShape::Cylinder, {0.5f, 0.9f, 0.3f}, {0.16f, 0.5f, 0.16f}, palette::kWood}}};

  for (int i = 0; i < settings_.invaders; ++i) {
    Invader invader;
    invader.position = {random_.Range(-layout::kFieldHalfWidth, layout::kFieldHalfWidth), 0,
                        random_.Range(layout::kFieldNear, layout::kFieldFar)};
    invader.phase = random_.Range(0.0f, 2.0f * engine::kPi);
    // About one invader in eight becomes a giant. The value indexes the part lists and both tables
    // above, so a new kind needs an entry in all three.
    invader.kind = random_.Value() < 0.12f ? 1 : 0;
    invaders_.push_back(invader);
  }
  for (int i = 0; i < 90; ++i) {
    // The upward part is at least 0.2, so particles start out rising and the vector can never have
    // zero length when it is normalized. Braces also fix the order of the random draws from left
    // to right.
    Vec3 direction{random_.Range(-1.0f, 1.0f), random_.Range(0.2f, 1.0f), random_.Range(-1.0f, 1.0f)};
    particles_.push_back({direction.Normalized() * random_.Range(2.0f, 6.0f), random_.Range(0.25f, 0.6f)});
  }
  lightning_.resize(kLightningPoints);
  // A step of zero moves nothing but forces the first lightning path. The points must already be
  // sized, since Step writes them by index.
  Step(0);
}

void DemoScene::Step(float seconds) {
  time_ += seconds;
  const float depth = layout::kFieldFar - layout::kFieldNear;
  for (Invader& invader : invaders_) {
    invader.position.z -= kWalkSpeed[invader.kind] * seconds;
    // Adding the depth, instead of resetting to the far edge, keeps the overshoot and so the
    // spacing between walkers. One addition is enough while a single step covers less than the
    // field's depth.
    if (invader.position.z < layout::kFieldNear) invader.position.z += depth;
    // The bob uses the absolute sine of this phase, so 7 radians a second gives about 2.2 bobs a
    // second (7 / pi).
    invader.phase += seconds * 7.0f;
  }
  // The bolt takes a new jagged path ten times a second.
  static constexpr float kFlicker = 0.1f;
  // Compares the tenth of a second before and after the step: going from 0.28 to 0.31 moves from
  // slot 2 to slot 3 and redraws the bolt, while 0.31 to 0.33 stays in slot 3 and keeps it.
  if (seconds == 0 || std::floor(time_ / kFlicker) != std::floor((time_ - seconds) / kFlicker)) {
    for (int i = 0; i < kLightningPoints; ++i) {
      float t = static_cast<float>(i) / static_cast<float>(kLightningPoints - 1);
      // Both ends stay fixed while the points between them shift by up to 0.7 in x and z. Height
      // falls evenly from 16 to the ground, so the middle point (i = 4) is at 8.
      float jitter = (i == 0 || i == kLightningPoints - 1) ? 0.0f : 0.7f;
      lightning_[static_cast<size_t>(i)] = {kLightningTop.x + random_.Range(-jitter, jitter), kLightningTop.y * (1 - t),
                                            kLightningTop.z + random_.Range(-jitter, jitter)};
    }
  }
}

// The part's own scale and offset apply first and the root after them, so a scaled or rolled root
// carries the whole figure along.
void DemoScene::AddFigure(RenderFrame& frame, const std::vector<Part>& parts, const Mat4& root) const {
  for (const Part& part : parts)
    frame.meshes.push_back({Mesh(part.shape), root * Mat4::TRS(part.offset, Quat::Identity(), part.scale),
                            part.color, true, true});
}

void DemoScene::AddCastle(RenderFrame& frame) const {
  auto add = [&](PrimitiveShape shape, Vec3 centre, Vec3 scale, Color color, bool castsShadow = true) {
    frame.meshes.push_back({Mesh(shape), Mat4::TRS(centre, Quat::Identity(), scale), color, castsShadow, true});
  };
  // The ground is the one piece here that casts no shadow.
  add(PrimitiveShape::Plane, {0, 0, 30}, {200, 1, 200}, palette::kGround, false);
  add(PrimitiveShape::Box, layout::kKeepCentre, layout::kKeepSize, palette::kStone);
  // The corner blocks are 0.8 wide, so the 0.4 here rests them on the roof, and the 0.4 taken off
  // below sets their outer faces flush with the keep's walls.
  const Vec3 keepTop = layout::kKeepCentre + Vec3{0, layout::kKeepSize.y * 0.5f + 0.4f, 0};
  for (float sx : {-1.0f, 1.0f})
    for (float sz : {-1.0f, 1.0f})
      add(PrimitiveShape::Box, keepTop + Vec3{sx * (layout::kKeepSize.x * 0.5f - 0.4f), 0, sz * (layout::kKeepSize.z * 0.5f - 0.4f)},
          {0.8f, 0.8f, 0.8f}, palette::kStone);
  add(PrimitiveShape::Box, {0, 1.25f, layout::kWallZ}, {16, 2.5f, 1}, palette::kStone);
  // Eight blocks stand at x = -7 to 7, two apart. Each is 0.7 high around 2.85, so its base is at
  // 2.5, exactly the top of the wall.
  for (int i = 0; i < 8; ++i)
    add(PrimitiveShape::Box, {-7.0f + 2.0f * static_cast<float>(i), 2.85f, layout::kWallZ}, {0.9f, 0.7f, 1.1f},
        palette::kStone);
  // The wall's face is 0.5 from its centre line; the gate spans 0.45 to 0.65, slightly sunk in so
  // that no gap shows and no two faces coincide.
  add(PrimitiveShape::Box, {0, 0.9f, layout::kWallZ + 0.55f}, {2, 1.8f, 0.2f}, palette::kWood);
  for (float x : {-8.0f, 8.0f}) {
    add(PrimitiveShape::Cylinder, {x, 3.5f, layout::kWallZ}, {2.4f, 3.5f, 2.4f}, palette::kStone);
    add(PrimitiveShape::Cone, {x, 8.3f, layout::kWallZ}, {3.0f, 2.6f, 3.0f}, palette::kRoof);
  }
}

void DemoScene::AddGuards(RenderFrame& frame) const {
  for (int i = 0; i < layout::kGuardCount; ++i) {
    Vec3 feet = layout::GuardPosition(i);
    AddFigure(frame, guard_, Mat4::TRS(feet, Quat::Identity(), Vec3::One()));
    frame.blobShadows.push_back({feet, 0.5f, 0.45f});
    frame.worldQuads.push_back({feet + Vec3{0, 2.45f, 0}, {1.1f, 0.16f}, 0.35f + 0.1f * static_cast<float>(i),
                                {0.25f, 0.85f, 0.25f, 1}, {0, 0, 0, 0.55f}});
  }
}

void DemoScene::AddInvaders(RenderFrame& frame) const {
  // Half a turn makes the figures face towards smaller z, the way Step walks them; the guards keep
  // the identity rotation and face the other way.
  const Quat facingCastle = Quat::AngleAxis(engine::kPi, Vec3::Up());
  for (size_t i = 0; i < invaders_.size(); ++i) {
    const Invader& invader = invaders_[i];
    float scale = kKindScale[invader.kind];
    // A walk: a bob on every step and a slight roll from foot to foot.
    float bob = 0.07f * scale * std::fabs(std::sin(invader.phase));
    Quat roll = Quat::AngleAxis(0.08f * std::sin(invader.phase), Vec3::Forward());
    // The roll is applied in the figure's own space before the turn. The scale also stretches the
    // part offsets, so a giant grows from its feet up.
    Mat4 root = Mat4::TRS(invader.position + Vec3{0, bob, 0}, facingCastle * roll, Vec3::One() * scale);
    AddFigure(frame, invaderKinds_[static_cast<size_t>(invader.kind)], root);
    // Placed at the position without the bob, so the shadow stays on the ground while the body
    // rises.
    frame.blobShadows.push_back({invader.position, 0.45f * scale, 0.45f});
    // Only the first 40 invaders get a bar, whatever their number. Its value swings between 0 and
    // 1, about once in nine seconds, and does not stand for damage.
    if (static_cast<int>(i) < kInvaderLifeBars)
      frame.worldQuads.push_back({invader.position + Vec3{0, 2.0f * scale, 0}, {0.9f * scale, 0.13f},
                                  0.5f + 0.5f * std::sin(invader.phase * 0.1f), {1.0f, 0.8f, 0.1f, 1},
                                  {0, 0, 0, 0.55f}});
  }
}

void DemoScene::AddEffects(RenderFrame& frame) const {
  // All particles share one age that restarts every 1.6 seconds: at time 2.0 the age is 0.4 and
  // the life 0.25. Positions are computed from that age directly, so Step has no particles to
  // update.
  float age = std::fmod(time_, kBurstPeriod);
  float life = age / kBurstPeriod;
  for (const Particle& p : particles_) {
    Vec3 position = kBurstCentre + p.velocity * age + Vec3{0, -4.9f * age * age, 0};
    // A particle below the ground is falling and cannot come back up, so it stays hidden until the
    // next burst.
    if (position.y < 0) continue;
    // The factor passes 1 at two thirds of the life, where Mix clamps it: the colour then stays at
    // the dark orange while the alpha goes on fading.
    Color color = Mix(Color{1.0f, 0.92f, 0.35f, 1}, Color{0.9f, 0.3f, 0.05f, 1}, life * 1.5f);
    color.a = 1.0f - life;
    frame.billboards.push_back({position, p.size * (1.0f + life), color});
  }
  frame.AddLine(lightning_, 0.3f, {0.78f, 0.9f, 1.0f, 0.95f});
}

void DemoScene::AddUi(RenderFrame& frame, const engine::RenderStats& lastFrame, bool paused) const {
  // The panel covers heights 1750 to 1920, and both text positions below lie within it.
  frame.ui.emplace_back(engine::UiQuad{{0, 1920 - 170}, {1080, 170}, {0.04f, 0.05f, 0.09f, 0.6f}});
  engine::TextRun title;
  title.position = {40, 1900};
  title.size = 64;
  title.style = engine::FontStyle::Bold;
  title.color = palette::kText;
  frame.AddText(title_, title);
  engine::TextRun stats;
  stats.position = {40, 1812};
  stats.size = 40;
  stats.color = {0.82f, 0.88f, 1.0f, 1};
  char line[128];
  // The figures come from the frame before, since this one is still being put together. The middle
  // dots are written as UTF-8 bytes.
  std::snprintf(line, sizeof line, "%s%d draw calls \xC2\xB7 %lld triangles", paused ? "Paused \xC2\xB7 " : "",
                lastFrame.drawCalls, static_cast<long long>(lastFrame.triangles));
  frame.AddText(line, stats);
}

void DemoScene::Fill(RenderFrame& frame, engine::PixelRect viewport, int framebufferWidth, int framebufferHeight,
                     const engine::RenderStats& lastFrame, bool paused) const {
  // Every Add method appends to the frame's lists, so without this the previous frame's contents
  // would be drawn again and pile up.
  frame.Clear();
  frame.framebufferWidth = framebufferWidth;
  frame.framebufferHeight = framebufferHeight;
  frame.clearColor = palette::kSky;
  frame.camera = engine::MakeFrameCamera(DemoCamera(), frame.referenceSize, viewport);
  frame.light.direction = layout::kSunDirection;
  frame.light.shadows = settings_.shadows ? engine::ShadowMode::Soft : engine::ShadowMode::None;
  AddCastle(frame);
  AddGuards(frame);
  AddInvaders(frame);
  AddEffects(frame);
  AddUi(frame, lastFrame, paused);
}

}  // namespace render_demo

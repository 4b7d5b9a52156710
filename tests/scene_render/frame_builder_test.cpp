/*
 * Builds small scenes in the fixture's world and checks the frame made from them: meshes, blob
 * shadows, world quads, billboards, lines, camera and light. A test arranges objects, calls
 * Render, which rebuilds the shared frame and submits it to the null renderer, then reads the
 * frame, the counts or the log. Frame, builder and renderer live for the whole test, so several
 * cases turn on what a second Render keeps or drops. Destroyed objects need a world step before
 * the next Render leaves them out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/effects/line_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/scene_render/particle_renderer.h"
#include "engine/scene_render/render_settings.h"
#include "tests/scene_render/scene_fixture.h"
#include "tests/support/log_capture.h"

namespace scene_render_test {
namespace {

// Compares component by component because rotations and scales leave rounding errors. A failure is
// reported at these lines, not at the caller's, and does not stop the test.
void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(SceneRenderTest, DrawCallsDependOnKindsOfShapeNotOnHowManyFigures) {
  for (int i = 0; i < 50; ++i) AddFigure({static_cast<float>(i % 10) - 5, 0, static_cast<float>(i / 10) * 2 + 5});
  // Copied, not bound by reference: Render hands back the renderer's own counts, which the second
  // Render below counts anew.
  const RenderStats few = Render();
  // Adds to the first 50 rather than replacing them, so the second render holds 500 figures in
  // all.
  for (int i = 50; i < 500; ++i) AddFigure({static_cast<float>(i % 20) - 10, 0, static_cast<float>(i / 20) + 5});
  const RenderStats many = Render();
  EXPECT_EQ(few.drawCalls, many.drawCalls);
  EXPECT_LE(many.drawCalls, 40);
  EXPECT_EQ(many.rejectedItems, 0);
  EXPECT_EQ(many.meshInstances, 1 + 500 * kPartsPerFigure);  // the ground and every part
  EXPECT_EQ(frame.blobShadows.size(), 500u);
  EXPECT_EQ(frame.worldQuads.size(), 500u);
  // Figures grow tenfold, but the single ground plane is in both renders, so the triangle ratio
  // falls short of ten; eight leaves room for that.
  EXPECT_GT(many.triangles, few.triangles * 8);
}

TEST_F(SceneRenderTest, PartsFollowTheirFigureAndLeaveWithIt) {
  GameObject& figure = AddFigure({3, 0, 10});
  figure.transform().localRotation = Quat::AngleAxis(kPi / 2, Vec3::Up());
  figure.transform().localScale = {2, 2, 2};
  Render();
  ASSERT_EQ(frame.meshes.size(), 1u + kPartsPerFigure);
  // The weapon is the last mesh because AddFigure creates it after the body and head; reordering
  // the parts there would break this lookup.
  const MeshInstance& weapon = frame.meshes.back();
  EXPECT_EQ(weapon.mesh, builder.Mesh(PrimitiveShape::Box));
  // The weapon's centre: its local offset turned a quarter round y and doubled, from the figure.
  const Vec3 expected = Vec3{3, 0, 10} + Quat::AngleAxis(kPi / 2, Vec3::Up()) * (Vec3{0.4f, 0.9f, 0.2f} * 2.0f);
  // The transformed origin is the mesh's centre in the world. Before the turn, the doubled offset
  // is (0.8, 1.8, 0.4).
  ExpectNear(weapon.world.TransformPoint({}), expected);
  ExpectNear(frame.blobShadows[0].position, {3, 0, 10});
  EXPECT_FLOAT_EQ(frame.blobShadows[0].radius, 0.5f * 2);
  // The bar sits 2.2 above the figure's root, doubled by the scale to 4.4. It lies on the y axis,
  // so the quarter turn does not move it.
  ExpectNear(frame.worldQuads[0].position, Vec3{3, 4.4f, 10});

  // The game hides a blob shadow when the shadow setting goes off.
  figure.transform().Find("Shadow")->gameObject().SetActive(false);
  Render();
  EXPECT_TRUE(frame.blobShadows.empty());
  // Switching off one child leaves its siblings drawn: the three parts and the ground are still
  // there.
  EXPECT_EQ(frame.meshes.size(), 1u + kPartsPerFigure);

  // A pooled figure is deactivated at its root; a destroyed one goes at the end of the frame.
  figure.SetActive(false);
  Render();
  EXPECT_EQ(frame.meshes.size(), 1u);
  EXPECT_TRUE(frame.worldQuads.empty());
  // Switched on again first, so that the figure's absence from the last render is due to its
  // destruction and not to its being inactive.
  figure.SetActive(true);
  world.Destroy(figure);
  // Destruction takes effect in the step, after which the figure reference must not be used.
  world.Step(1.0f / 60);
  Render();
  EXPECT_EQ(frame.meshes.size(), 1u);
}

TEST_F(SceneRenderTest, TheSunsShadowModeDecidesTheShadowPass) {
  AddFigure({0, 0, 10});
  const RenderStats soft = Render();
  EXPECT_EQ(frame.light.shadows, ShadowMode::Soft);
  ExpectNear(frame.light.direction, Vec3{0.5f, -1, 0.3f}.Normalized());
  // The game's shadow setting switches every light.
  Light::SetShadowsOfAll(LightShadows::None);
  const RenderStats none = Render();
  EXPECT_EQ(frame.light.shadows, ShadowMode::None);
  // One shadow-map draw per mesh kind that casts: capsule, sphere and box.
  EXPECT_EQ(soft.drawCalls - none.drawCalls, 3);
  // The shadow pass adds draw calls but no mesh instances, so this count stays the same with
  // shadows on or off.
  EXPECT_EQ(soft.meshInstances, none.meshInstances);

  // A point light is not the sun; with no sun, ambient light only and no shadows.
  light->shadows = LightShadows::Soft;
  // Soft shadows were put back just before, so the None expected below can come only from the lack
  // of a sun, not from the setting switched off earlier.
  light->kind = LightKind::Point;
  Render();
  EXPECT_EQ(frame.light.shadows, ShadowMode::None);
  EXPECT_FLOAT_EQ(frame.light.intensity, 0);
}

TEST_F(SceneRenderTest, TheMainCameraAndTheSceneSettingsFrameTheView) {
  light->color = {1, 0.5f, 0.25f, 1};
  light->intensity = 1.5f;
  RenderSettings& settings = world.CreateObject("Look").AddComponent<RenderSettings>();
  settings.skyColor = {0.1f, 0.2f, 0.3f, 1};
  settings.ambientColor = {0.3f, 0.3f, 0.3f, 1};
  settings.shadowDistance = 40;
  Render();
  // Made from the same camera, reference size and viewport that the fixture's target gives the
  // builder, so both must project a point alike.
  const FrameCamera expected = MakeFrameCamera(camera->Perspective(), {1080, 1920}, target.viewport);
  const Vec3 probe{1, 2, 30};
  // Compares where one point lands in clip space instead of comparing matrices element by element;
  // w is checked too, as the perspective divide depends on it.
  const Vec4 a = frame.camera.projection * (frame.camera.view * Vec4{probe.x, probe.y, probe.z, 1});
  const Vec4 b = expected.projection * (expected.view * Vec4{probe.x, probe.y, probe.z, 1});
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.w, b.w, 1e-4f);
  EXPECT_EQ(frame.camera.viewport, target.viewport);
  EXPECT_EQ(frame.clearColor, settings.skyColor);
  EXPECT_EQ(frame.light.ambient, settings.ambientColor);
  EXPECT_FLOAT_EQ(frame.light.shadowDistance, 40);
  EXPECT_EQ(frame.light.color, light->color);
  EXPECT_FLOAT_EQ(frame.light.intensity, 1.5f);
  EXPECT_EQ(frame.framebufferWidth, 540);

  // Settings removed: the defaults come back rather than the last frame's values.
  world.Destroy(settings.gameObject());
  // The settings object is gone only after a step; without it the next Render would still find the
  // settings.
  world.Step(1.0f / 60);
  Render();
  EXPECT_EQ(frame.clearColor, RenderFrame{}.clearColor);
}

TEST_F(SceneRenderTest, WithoutAMainCameraOnlyTheSkyIsDrawnAndThatIsSaidOnce) {
  testsupport::LogCapture log;
  AddFigure({0, 0, 10});
  // The camera component stays in place and active; losing the tag alone is enough for the builder
  // to find no main camera.
  camera->gameObject().tag = "Untagged";
  Render();
  // The second render without a camera is what shows that the warning is not repeated each frame.
  Render();
  EXPECT_TRUE(frame.meshes.empty());
  EXPECT_TRUE(frame.blobShadows.empty());
  const std::vector<std::string> warnings = log.Texts(LogSeverity::Warning);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("MainCamera"), std::string::npos);
  camera->gameObject().tag = kMainCameraTag;
  Render();
  EXPECT_EQ(frame.meshes.size(), 1u + kPartsPerFigure);
}

// A scene that takes a few frames to build and brings nothing.
class SlowScenes : public SceneSource, public SceneBuilder {
 public:
  int SceneIndex(const std::string&) const override { return 1; }
  std::string SceneName(int) const override { return "Field"; }
  // The builder is a fresh object with its own step count from 0, so the instance registered as
  // the source never advances.
  std::unique_ptr<SceneBuilder> BeginScene(const std::string&) override { return std::make_unique<SlowScenes>(); }
  // Reports completion on the fifth call; the first four return false and keep the scene loading.
  bool Step(World&, int, int) override { return ++steps_ >= 5; }
  float Progress() const override { return static_cast<float>(steps_) / 5; }

 private:
  int steps_ = 0;
};

TEST_F(SceneRenderTest, NoCameraWhileAScenesIsStillLoadingIsNotWarnedOf) {
  testsupport::LogCapture log;
  camera->gameObject().tag = "Untagged";
  SlowScenes scenes;
  world.SetSceneSource(&scenes);
  ASSERT_NE(world.LoadSceneAsync("Field", SceneLoadMode::Additive), nullptr);
  // This loop counter hides the fixture's frame inside the loop body; Render still fills the
  // member. Three frames are meant to end before the five builder steps are done.
  for (int frame = 0; frame < 3; ++frame) {
    world.Step(1.0f / 60);
    Render();
  }
  EXPECT_TRUE(log.Texts(LogSeverity::Warning).empty()) << "the camera may come with the scene still loading";
  // Ten more frames carry the load past its fifth step and leave several renders with no camera,
  // of which just one may warn.
  for (int frame = 0; frame < 10; ++frame) {
    world.Step(1.0f / 60);
    Render();
  }
  ASSERT_FALSE(world.LoadingScenes());
  EXPECT_EQ(log.Texts(LogSeverity::Warning).size(), 1u) << "every scene is in and none brought a camera";
  // The source is a local that dies before the fixture's world, so the world must let go of its
  // pointer here.
  world.SetSceneSource(nullptr);
}

TEST_F(SceneRenderTest, ParticlesAndLocalLinesAreDrawnWhereTheirObjectsAre) {
  GameObject& caster = world.CreateObject("Caster");
  caster.transform().localPosition = {2, 1, 8};
  GameObject& sparks = world.CreateObject("Sparks", &caster.transform());
  // Kept inactive while it is set up, so that playOnActivate is already false when the object is
  // activated and the two particles emitted by hand are the only ones.
  sparks.SetActive(false);
  ParticleSystem& system = sparks.AddComponent<ParticleSystem>();
  system.simulationSpace = ParticleSpace::Local;
  system.emission.playOnActivate = false;
  sparks.SetActive(true);
  EmitParams params;
  params.position = Vec3{0, 1, 0};
  params.startSize = 0.4f;
  params.startColor = Color{1, 0.5f, 0, 1};
  system.Emit(params, 2);

  LineRenderer& bolt = world.CreateObject("Bolt", &caster.transform()).AddComponent<LineRenderer>();
  bolt.space = LineSpace::Local;
  bolt.width = 0.3f;
  const Vec3 points[] = {{0, 0, 0}, {0, 5, 0}, {1, 9, 0}};
  bolt.SetPositions(points);
  // A single point makes no segment; this line is here to be left out of the frame.
  world.CreateObject("Stub").AddComponent<LineRenderer>().SetPositions(std::span(points, 1));

  Render();
  ASSERT_EQ(frame.billboards.size(), 2u);
  // Local (0, 1, 0) plus the caster's (2, 1, 8). No step runs between emitting and rendering, so
  // the particle has not moved.
  ExpectNear(frame.billboards[0].position, {2, 2, 8});
  EXPECT_FLOAT_EQ(frame.billboards[0].size, 0.4f);
  EXPECT_EQ(frame.billboards[0].color, (Color{1, 0.5f, 0, 1}));
  ASSERT_EQ(frame.lines.size(), 1u) << "a line of one point draws nothing";
  EXPECT_EQ(frame.lines[0].pointCount, 3u);
  EXPECT_FLOAT_EQ(frame.lines[0].width, 0.3f);
  // A line stores where its points start in the array shared by all lines. Its third point is (1,
  // 9, 0) plus (2, 1, 8), which is (3, 10, 8).
  ExpectNear(frame.linePoints[frame.lines[0].firstPoint + 2], {3, 10, 8});
  EXPECT_EQ(renderer.Stats().rejectedItems, 0);
}

// Coins are emitted white and shown in their renderer's gold: each particle's colour times the tint.
TEST_F(SceneRenderTest, AParticleRendererTintsEveryParticleOfItsSystem) {
  GameObject& coins = world.CreateObject("Coins");
  coins.SetActive(false);
  ParticleSystem& system = coins.AddComponent<ParticleSystem>();
  system.emission.playOnActivate = false;
  ParticleRenderer& look = coins.AddComponent<ParticleRenderer>();
  look.color = Color{1, 0.8f, 0.3f, 1};
  coins.SetActive(true);
  EmitParams white;
  white.startColor = Color{1, 1, 1, 1};
  system.Emit(white, 1);
  EmitParams halfSeen;
  halfSeen.startColor = Color{0.5f, 1, 1, 0.5f};
  system.Emit(halfSeen, 1);

  Render();
  ASSERT_EQ(frame.billboards.size(), 2u);
  EXPECT_EQ(frame.billboards[0].color, (Color{1, 0.8f, 0.3f, 1}));
  // Channel by channel, alpha included: 0.5 × 1, 1 × 0.8, 1 × 0.3 and 0.5 × 1.
  EXPECT_EQ(frame.billboards[1].color, (Color{0.5f, 0.8f, 0.3f, 0.5f}));
}

TEST_F(SceneRenderTest, LifeBarsShowTheirFillAndOtherImagesShowWhole) {
  GameObject& figure = AddFigure({0, 0, 10});
  Image* image = figure.transform().Find("LifeBar")->gameObject().GetComponent<Image>();
  image->color = {0.2f, 0.9f, 0.2f, 1};
  Render();
  ASSERT_EQ(frame.worldQuads.size(), 1u);
  EXPECT_FLOAT_EQ(frame.worldQuads[0].fill, 0.5f);
  EXPECT_EQ(frame.worldQuads[0].fillColor, image->color);
  // The fill amount is still 0.5, but it counts only for a filled image, so the quad now shows
  // whole.
  image->type = ImageType::Simple;
  Render();
  EXPECT_FLOAT_EQ(frame.worldQuads[0].fill, 1.0f);

  testsupport::LogCapture log;
  world.CreateObject("Marker").AddComponent<WorldSpaceImage>();
  Render();
  EXPECT_EQ(frame.worldQuads.size(), 1u) << "a world-space image without an Image shows nothing";
  const std::vector<std::string> errors = log.Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Marker"), std::string::npos);
}

TEST_F(SceneRenderTest, AnotherWorldsObjectsStayOutOfTheFrame) {
  AddFigure({0, 0, 10});
  World other;
  other.CreateObject("Stranger").AddComponent<MeshRenderer>();
  other.CreateObject("Shadow").AddComponent<BlobShadowRenderer>();
  // The fixture's world is made current again before rendering, while the other world and its
  // renderers are still alive.
  world.MakeCurrent();
  Render();
  EXPECT_EQ(frame.meshes.size(), 1u + kPartsPerFigure);
  EXPECT_EQ(frame.blobShadows.size(), 1u);
}

TEST_F(SceneRenderTest, RebuildingTheSameSceneStopsAllocating) {
  for (int i = 0; i < 100; ++i) AddFigure({static_cast<float>(i % 10), 0, static_cast<float>(i / 10) + 5});
  LineRenderer& bolt = world.CreateObject("Bolt").AddComponent<LineRenderer>();
  const Vec3 points[] = {{0, 0, 0}, {0, 5, 0}};
  bolt.SetPositions(points);
  Render();
  // The first Render has grown the arrays to the size of this scene. An unchanged address after
  // five rebuilds shows that none of them moved to new storage.
  const void* before[] = {frame.meshes.data(), frame.blobShadows.data(), frame.worldQuads.data(),
                          frame.linePoints.data(), frame.lines.data()};
  for (int i = 0; i < 5; ++i) Render();
  const void* after[] = {frame.meshes.data(), frame.blobShadows.data(), frame.worldQuads.data(),
                         frame.linePoints.data(), frame.lines.data()};
  for (size_t i = 0; i < std::size(before); ++i) EXPECT_EQ(before[i], after[i]) << "array " << i;
}

}  // namespace
}  // namespace scene_render_test

/*
 * Builds frames by hand, plans them and checks the batches, the instance order and the counters
 * that come out. The fixture registers every primitive shape with a NullRenderer and keeps ids and
 * triangle counts side by side. Most tests call PlanFrame directly with those counts; the crowd
 * test goes through BeginFrame, Submit and Stats instead. Expected values are sums over passes:
 * shadow map, opaque, translucent, then one draw for each kind of effect present.
 */
#include "engine/render/frame_plan.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/render/null_renderer.h"
#include "engine/render/procedural_meshes.h"

using namespace engine;

namespace {

// A renderer with the meshes a battle uses, and a frame builder for crowds of figures.
class FramePlanTest : public ::testing::Test {
 protected:
  // Creates the meshes in enum order, so a shape's value indexes both vectors. PlanFrame is handed
  // only the triangle counts, so the ids in a frame must follow this creation order as well;
  // registering another mesh first would shift them apart.
  FramePlanTest() {
    for (int i = 0; i < kPrimitiveShapeCount; ++i) {
      MeshData mesh = MakePrimitive(static_cast<PrimitiveShape>(i));
      triangles_.push_back(mesh.TriangleCount());
      ids_.push_back(renderer_.CreateMesh(mesh));
    }
  }
  MeshId Shape(PrimitiveShape s) const { return ids_[static_cast<size_t>(s)]; }
  uint32_t Tris(PrimitiveShape s) const { return triangles_[static_cast<size_t>(s)]; }

  // A figure: capsule body, sphere head, box shield, with a blob shadow and a life bar.
  void AddFigures(RenderFrame& frame, int count) const {
    for (int i = 0; i < count; ++i) {
      // Rows of 20 figures: number 45 stands at x = 5, z = 2.
      Vec3 p{static_cast<float>(i % 20), 0, static_cast<float>(i / 20)};
      frame.meshes.push_back({Shape(PrimitiveShape::Capsule), Mat4::TRS(p, {}, {0.5f, 0.5f, 0.5f}), {}, true, true});
      frame.meshes.push_back({Shape(PrimitiveShape::Sphere), Mat4::TRS(p + Vec3{0, 1, 0}, {}, {0.4f, 0.4f, 0.4f}), {}, true, true});
      // Only even-numbered figures have a shield that casts, so the box batch holds both casters
      // and non-casters.
      frame.meshes.push_back({Shape(PrimitiveShape::Box), Mat4::TRS(p, {}, {0.1f, 0.5f, 0.4f}), {}, i % 2 == 0, true});
      frame.blobShadows.push_back({p, 0.5f, 0.5f});
      frame.worldQuads.push_back({p + Vec3{0, 2, 0}, {1, 0.1f}, 0.5f, {}, {}});
    }
  }
  // Puts at least one item into every pass except the translucent one. The ground plane casts no
  // shadow, which is why it is missing from the expected shadow draws.
  RenderFrame Frame(int figures) const {
    RenderFrame frame;
    frame.meshes.push_back({Shape(PrimitiveShape::Plane), Mat4::TRS({}, {}, {50, 1, 50}), {}, false, true});
    AddFigures(frame, figures);
    Vec3 points[] = {{0, 5, 0}, {1, 3, 0}, {0, 0, 0}};
    frame.AddLine(points, 0.1f, {});
    frame.billboards.push_back({{0, 2, 0}, 0.3f, {}});
    frame.ui.emplace_back(UiQuad{{0, 0}, {100, 50}, {}});
    frame.AddText("Wave 3", {});
    return frame;
  }

  NullRenderer renderer_;
  std::vector<MeshId> ids_;
  std::vector<uint32_t> triangles_;
};

TEST_F(FramePlanTest, DrawCallsDoNotGrowWithTheCrowd) {
  std::vector<int> calls;
  // One figure is enough to create every batch: figure 0 has an even number, so its shield casts
  // too. Larger crowds can then only lengthen batches, never add one.
  for (int figures : {1, 50, 500}) {
    renderer_.BeginFrame();
    renderer_.Submit(Frame(figures));
    calls.push_back(renderer_.Stats().drawCalls);
    // One ground plane and three parts per figure, so 500 figures give 1501. An instance drawn in
    // both the shadow and the opaque pass counts once.
    EXPECT_EQ(renderer_.Stats().meshInstances, 1 + 3 * figures);
  }
  EXPECT_EQ(calls[0], calls[1]);
  EXPECT_EQ(calls[1], calls[2]);
  // Shadow map: capsule, sphere, box; opaque: plane, capsule, sphere, box; then blobs, line,
  // billboards, world quads and the UI.
  EXPECT_EQ(calls[0], 3 + 4 + 5);
}

TEST_F(FramePlanTest, CountsTheTrianglesOfEveryPass) {
  RenderFrame frame = Frame(10);
  FramePlan plan;
  PlanFrame(frame, triangles_, plan);
  // Of ten figures, numbers 0, 2, 4, 6 and 8 have casting shields, hence five boxes against ten
  // capsules and ten spheres.
  int64_t shadow = 10 * (Tris(PrimitiveShape::Capsule) + Tris(PrimitiveShape::Sphere)) + 5 * Tris(PrimitiveShape::Box);
  int64_t opaque = Tris(PrimitiveShape::Plane) +
                   10 * (Tris(PrimitiveShape::Capsule) + Tris(PrimitiveShape::Sphere) + Tris(PrimitiveShape::Box));
  // A line of 3 points has 2 segments of 2 triangles each. The UI holds one quad and five letters,
  // since the space in "Wave 3" draws nothing. Together the effects come to 20 + 4 + 2 + 20 + 12 =
  // 58.
  int64_t effects = 2 * 10 /*blobs*/ + 4 /*line of 3 points*/ + 2 /*billboard*/ + 2 * 10 /*bars*/ + 2 * (1 + 5) /*ui*/;
  EXPECT_EQ(plan.stats.triangles, shadow + opaque + effects);
  EXPECT_EQ(plan.uiQuads, 6u);
  EXPECT_EQ(plan.lineTriangles, 4u);
}

TEST_F(FramePlanTest, WithoutShadowsThereIsNoShadowPass) {
  RenderFrame frame = Frame(10);
  frame.light.shadows = ShadowMode::None;
  FramePlan plan;
  PlanFrame(frame, triangles_, plan);
  EXPECT_FALSE(plan.shadowPass);
  // Only the three shadow map draws go away. Blob shadows do not depend on the light's mode and
  // are still among the five effect draws.
  EXPECT_EQ(plan.stats.drawCalls, 4 + 5);
}

TEST_F(FramePlanTest, GroupsEachMeshIntoCastersThenOtherOpaqueThenTranslucent) {
  RenderFrame frame;
  MeshId box = Shape(PrimitiveShape::Box), cone = Shape(PrimitiveShape::Cone);
  Color glass{1, 1, 1, 0.5f};
  // Interleaved on purpose: box caster, cone, box translucent, box non-caster, box caster, cone glass.
  frame.meshes = {{box, {}, {}, true, true},    {cone, {}, {}, true, true}, {box, {}, glass, true, true},
                  {box, {}, {}, false, true},   {box, {}, {}, true, true},  {cone, {}, glass, false, false}};
  // The expected order is 0 and 4, then 3, then 2 for the box, and 1, then 5 for the cone. Each
  // batch is one contiguous range starting at its first index.
  FramePlan plan;
  PlanFrame(frame, triangles_, plan);
  ASSERT_EQ(plan.batches.size(), 2u);
  const MeshBatch& b = plan.batches[0];
  EXPECT_EQ(b.mesh, box);
  // Item 2 also has its caster flag set, but its tint is translucent, so it is not counted as a
  // caster.
  EXPECT_EQ(b.casterCount, 2u);
  // Includes the casters: two of them plus the one opaque box that casts nothing.
  EXPECT_EQ(b.opaqueCount, 3u);
  EXPECT_EQ(b.translucentCount, 1u);
  auto at = [&](uint32_t k) { return plan.instanceOrder[k]; };
  // Compared as a set, because the order among the casters is left open.
  EXPECT_EQ((std::set<uint32_t>{at(b.first), at(b.first + 1)}), (std::set<uint32_t>{0, 4}));
  EXPECT_EQ(at(b.first + 2), 3u);
  // Translucent instances start right after the opaque ones, at first + opaqueCount, here position
  // 3 of the range.
  EXPECT_EQ(at(b.first + 3), 2u);
  const MeshBatch& c = plan.batches[1];
  EXPECT_EQ(c.mesh, cone);
  EXPECT_EQ(at(c.first), 1u);
  EXPECT_EQ(at(c.first + c.opaqueCount), 5u);
  // The translucent instance is drawn but casts nothing: shadow pass holds 2 boxes and 1 cone.
  EXPECT_EQ(plan.stats.meshInstances, 6);
  EXPECT_EQ(plan.stats.drawCalls, 2 /*shadow*/ + 2 /*opaque*/ + 2 /*translucent*/);
}

TEST_F(FramePlanTest, MirroredInstancesGetBatchesOfTheirOwn) {
  RenderFrame frame;
  MeshId box = Shape(PrimitiveShape::Box);
  const Mat4 plain = Mat4::TRS({}, {}, {1, 1, 1});
  // An odd number of negative axes reverses the winding of every triangle, so these instances
  // cannot share a draw with plain ones while back faces are culled by winding.
  const Mat4 mirroredX = Mat4::TRS({}, {}, {-1, 1, 1});
  // Two negative axes turn space back the right way: that instance is not mirrored.
  const Mat4 turned = Mat4::TRS({}, {}, {-1, -1, 1});
  frame.meshes = {{box, mirroredX, {}, true, true}, {box, plain, {}, true, true}, {box, turned, {}, true, true},
                  {box, mirroredX, {1, 1, 1, 0.5f}, false, true}};
  FramePlan plan;
  PlanFrame(frame, triangles_, plan);
  // Same mesh, yet two batches. The plain one comes first although item 0 of the frame is
  // mirrored.
  ASSERT_EQ(plan.batches.size(), 2u);
  EXPECT_FALSE(plan.batches[0].mirrored);
  EXPECT_EQ(plan.batches[0].opaqueCount, 2u);
  EXPECT_EQ(plan.batches[0].translucentCount, 0u);
  const MeshBatch& m = plan.batches[1];
  EXPECT_TRUE(m.mirrored);
  EXPECT_EQ(m.casterCount, 1u);
  EXPECT_EQ(m.translucentCount, 1u);
  EXPECT_EQ(plan.instanceOrder[m.first], 0u);
  EXPECT_EQ(plan.instanceOrder[m.first + m.opaqueCount], 3u);
  EXPECT_EQ(plan.stats.meshInstances, 4);
  // The translucent pass has a single draw, because the plain batch has no translucent instances
  // and is skipped there.
  EXPECT_EQ(plan.stats.drawCalls, 2 /*shadow*/ + 2 /*opaque*/ + 1 /*translucent*/);
}

TEST_F(FramePlanTest, LeavesOutMalformedItemsAndCountsThem) {
  RenderFrame frame;
  // A default id names no mesh, and 99 in the next item lies beyond the registered ones. Both have
  // to be dropped before their triangle count is looked up.
  frame.meshes.push_back({MeshId{}, {}, {}, true, true});
  frame.meshes.push_back({MeshId{99}, {}, {}, true, true});
  frame.meshes.push_back({Shape(PrimitiveShape::Box), {}, {}, true, true});
  frame.linePoints = {{0, 0, 0}, {1, 0, 0}};
  frame.lines.push_back({1, 5, 0.1f, {}});  // runs past the points
  frame.lines.push_back({0, 1, 0.1f, {}});  // one point: valid, but no ribbon
  FramePlan plan;
  PlanFrame(frame, triangles_, plan);
  // Two meshes and the line that needs points 1 to 5 out of 2. The one-point line adds no
  // triangles but is not counted as rejected.
  EXPECT_EQ(plan.stats.rejectedItems, 3);
  EXPECT_EQ(plan.stats.meshInstances, 1);
  EXPECT_EQ(plan.lineTriangles, 0u);
}

TEST_F(FramePlanTest, AnEmptyFrameDrawsNothing) {
  FramePlan plan;
  PlanFrame(RenderFrame{}, triangles_, plan);
  EXPECT_EQ(plan.stats.drawCalls, 0);
  EXPECT_EQ(plan.stats.triangles, 0);
}

// Equal data pointers before and after show that the vectors kept their storage. This works
// because the second frame is smaller: 450 meshes where the first had 601, so no vector has to
// grow.
TEST_F(FramePlanTest, ReplanningAFrameOfTheSameSizeAllocatesNothing) {
  RenderFrame frame = Frame(200);
  FramePlan plan;
  PlanFrame(frame, triangles_, plan);
  const uint32_t* order = plan.instanceOrder.data();
  const MeshBatch* batches = plan.batches.data();
  frame.Clear();
  const MeshInstance* meshes = frame.meshes.data();
  AddFigures(frame, 150);
  EXPECT_EQ(frame.meshes.data(), meshes);
  PlanFrame(frame, triangles_, plan);
  EXPECT_EQ(plan.instanceOrder.data(), order);
  EXPECT_EQ(plan.batches.data(), batches);
}

TEST(RenderFrame, TextRunsPointAtTheirOwnCharacters) {
  RenderFrame frame;
  frame.AddText("Gold", {});
  // The first character takes three bytes, so the run's offset and length must count bytes, not
  // characters.
  frame.AddText("\xE2\x98\x85 3", {});
  ASSERT_EQ(frame.ui.size(), 2u);
  EXPECT_EQ(frame.TextOf(std::get<TextRun>(frame.ui[0])), "Gold");
  EXPECT_EQ(frame.TextOf(std::get<TextRun>(frame.ui[1])), "\xE2\x98\x85 3");
  TextRun stale;
  // The frame holds only 9 bytes of text. A run that points outside them has to give an empty
  // string instead of reading past the end.
  stale.textOffset = 100;
  stale.textLength = 4;
  EXPECT_EQ(frame.TextOf(stale), "");
}

}  // namespace

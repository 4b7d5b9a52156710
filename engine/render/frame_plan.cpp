/*
 * Sorts a frame's mesh instances into contiguous ranges, describes them as batches and adds up the
 * draws and triangles the frame costs. PlanFrame first counts instances per bucket, turns the
 * counts into start positions, reads the batches from those and only then places the instances.
 * The statistics follow from the batches and the frame's other lists.
 */
#include "engine/render/frame_plan.h"


#include "engine/render/text_layout.h"

namespace engine {
namespace {

// The values are the sort order: casters and other opaque instances must be neighbours for one
// range to cover both.
enum Bucket : uint32_t { kCaster = 0, kOpaque = 1, kTranslucent = 2, kBuckets = 3 };

// Alpha is tested first, so a translucent instance never counts as a caster, whatever its
// castsShadow says.
Bucket BucketOf(const MeshInstance& instance) {
  if (instance.color.a < 1.0f) return kTranslucent;
  return instance.castsShadow ? kCaster : kOpaque;
}

// Each mesh has two groups of buckets: plain instances, then mirrored ones.
size_t GroupOf(const MeshInstance& instance) { return instance.mesh.index * 2 + (IsMirrored(instance.world) ? 1 : 0); }

}  // namespace

// The sum is made in 64 bits so that large values cannot wrap round and pass the test.
bool IsValidStrip(const RenderFrame& frame, const LineStrip& strip) {
  return static_cast<uint64_t>(strip.firstPoint) + strip.pointCount <= frame.linePoints.size();
}

// Two triangles per segment: 5 points give 8. The test also keeps 0 points from wrapping below
// zero.
uint32_t StripTriangles(const LineStrip& strip) { return strip.pointCount >= 2 ? 2 * (strip.pointCount - 1) : 0; }

// A matrix that flattens space has a determinant of 0 and counts as not mirrored.
bool IsMirrored(const Mat4& world) {
  const auto& m = world.m;
  const float det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                    m[1][0] * (m[0][1] * m[2][2] - m[0][2] * m[2][1]) +
                    m[2][0] * (m[0][1] * m[1][2] - m[0][2] * m[1][1]);
  return det < 0;
}

void PlanFrame(const RenderFrame& frame, std::span<const uint32_t> meshTriangles, FramePlan& plan) {
  plan.instanceOrder.clear();
  plan.batches.clear();
  plan.stats = {};
  RenderStats& stats = plan.stats;

  // Counting sort of the instances into (mesh, side, bucket) ranges.
  const size_t meshCount = meshTriangles.size();
  const size_t groupCount = meshCount * 2;
  auto& start = plan.bucketStart_;
  start.assign(groupCount * kBuckets + 1, 0);
  for (const MeshInstance& instance : frame.meshes) {
    if (instance.mesh.index >= meshCount) {
      ++stats.rejectedItems;
      continue;
    }
    // Counted one slot late, so that the running sum below leaves each bucket's start in its own
    // slot.
    ++start[GroupOf(instance) * kBuckets + BucketOf(instance) + 1];
  }
  // For one mesh with 2 casters, 1 other opaque and 3 translucent plain instances, `start` becomes
  // 0, 2, 3, 6, 6, 6, 6.
  for (size_t i = 1; i < start.size(); ++i) start[i] += start[i - 1];
  plan.instanceOrder.resize(start.back());
  // Must run before the placing loop, which moves the starts. The example gives casterCount 2,
  // opaqueCount 3 and translucentCount 3.
  for (size_t g = 0; g < groupCount; ++g) {
    uint32_t first = start[g * kBuckets];
    uint32_t total = start[(g + 1) * kBuckets] - first;
    if (total == 0) continue;
    MeshBatch batch;
    batch.mesh = MeshId{static_cast<uint32_t>(g / 2)};
    batch.mirrored = g % 2 == 1;
    batch.first = first;
    batch.casterCount = start[g * kBuckets + kOpaque] - first;
    batch.opaqueCount = start[g * kBuckets + kTranslucent] - first;
    batch.translucentCount = total - batch.opaqueCount;
    plan.batches.push_back(batch);
  }
  for (uint32_t i = 0; i < frame.meshes.size(); ++i) {
    const MeshInstance& instance = frame.meshes[i];
    if (instance.mesh.index >= meshCount) continue;
    // Each placement advances its bucket's start, so instances within a bucket keep their frame
    // order.
    plan.instanceOrder[start[GroupOf(instance) * kBuckets + BucketOf(instance)]++] = i;
  }

  auto draw = [&](int64_t triangles) {
    ++stats.drawCalls;
    stats.triangles += triangles;
  };

  plan.shadowPass = false;
  if (frame.light.shadows == ShadowMode::Soft)
    for (const MeshBatch& b : plan.batches)
      if (b.casterCount > 0) {
        plan.shadowPass = true;
        draw(int64_t{meshTriangles[b.mesh.index]} * b.casterCount);
      }
  for (const MeshBatch& b : plan.batches)
    if (b.opaqueCount > 0) {
      draw(int64_t{meshTriangles[b.mesh.index]} * b.opaqueCount);
      // Instances are counted here and in the translucent pass but not in the shadow pass, so a
      // caster counts once though it is drawn twice.
      stats.meshInstances += static_cast<int>(b.opaqueCount);
    }
  if (!frame.blobShadows.empty()) draw(2 * static_cast<int64_t>(frame.blobShadows.size()));

  plan.lineTriangles = 0;
  for (const LineStrip& strip : frame.lines) {
    if (!IsValidStrip(frame, strip)) {
      ++stats.rejectedItems;
      continue;
    }
    plan.lineTriangles += StripTriangles(strip);
  }
  if (plan.lineTriangles > 0) draw(plan.lineTriangles);

  for (const MeshBatch& b : plan.batches)
    if (b.translucentCount > 0) {
      draw(int64_t{meshTriangles[b.mesh.index]} * b.translucentCount);
      stats.meshInstances += static_cast<int>(b.translucentCount);
    }
  if (!frame.billboards.empty()) draw(2 * static_cast<int64_t>(frame.billboards.size()));
  if (!frame.worldQuads.empty()) draw(2 * static_cast<int64_t>(frame.worldQuads.size()));

  plan.uiQuads = 0;
  for (const UiElement& element : frame.ui) {
    if (std::holds_alternative<UiQuad>(element)) {
      ++plan.uiQuads;
    } else {
      plan.uiQuads += CountGlyphs(frame.TextOf(std::get<TextRun>(element)));
    }
  }
  // Four vertices make one prepared quad.
  plan.uiQuads += static_cast<uint32_t>(frame.uiVertices.size() / 4);
  if (plan.uiQuads > 0) draw(2 * static_cast<int64_t>(plan.uiQuads));
}

}  // namespace engine

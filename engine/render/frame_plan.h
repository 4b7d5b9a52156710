#pragma once
// How a frame becomes draws, decided once for every renderer: the null renderer counts the plan and a
// device renderer executes it, so both report the same numbers.
//
// Mesh instances are grouped by mesh with a counting sort. Within a mesh's group come first the opaque
// instances that cast shadows, then the other opaque ones, then the translucent ones (alpha below 1),
// so the shadow pass, the opaque pass and the blended pass each draw one contiguous range per mesh.
// An instance mirrored by a negative scale (its world matrix turns space inside out) has its triangles
// wound the other way round, so it goes into a batch of its own that the device draws with the front
// face flipped: a mesh seen both ways costs one draw more per pass, and nothing is drawn inside out.
//
// Draw order and one draw call each when not empty:
//   shadow map (one per mesh with casters, soft shadows only) -> opaque meshes (one per mesh)
//   -> blob shadows -> lines -> translucent meshes (one per mesh) -> billboards -> world quads
//   -> UI quads and text, then the canvases' prepared quads (all together, in frame order).
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/render_frame.h"
#include "engine/render/renderer.h"

namespace engine {

struct MeshBatch {
  MeshId mesh;
  uint32_t first = 0;             // into FramePlan::instanceOrder
  uint32_t casterCount = 0;       // opaque shadow casters, from `first`
  uint32_t opaqueCount = 0;       // all opaque instances, casters included, from `first`
  uint32_t translucentCount = 0;  // after the opaque ones
  bool mirrored = false;          // every instance of the batch is mirrored: its winding is reversed
};

struct FramePlan {
  std::vector<uint32_t> instanceOrder;  // indices into RenderFrame::meshes, grouped as above
  std::vector<MeshBatch> batches;       // meshes that have instances, in mesh id order, plain then mirrored
  bool shadowPass = false;
  uint32_t lineTriangles = 0;           // over every valid strip
  uint32_t uiQuads = 0;                 // UI quads, text glyphs and prepared canvas quads
  RenderStats stats;                    // what executing the plan costs

 private:
  friend void PlanFrame(const RenderFrame&, std::span<const uint32_t>, FramePlan&);
  std::vector<uint32_t> bucketStart_;  // scratch for the counting sort, three buckets per mesh and side
};

// `meshTriangles[i]` is the triangle count of mesh id i. Reuses `plan`'s arrays.
void PlanFrame(const RenderFrame& frame, std::span<const uint32_t> meshTriangles, FramePlan& plan);

// A line strip whose points lie in the frame's point array, and the triangles its ribbon takes.
bool IsValidStrip(const RenderFrame& frame, const LineStrip& strip);
uint32_t StripTriangles(const LineStrip& strip);
// Whether the matrix mirrors space (a negative determinant of its linear part).
bool IsMirrored(const Mat4& world);

}  // namespace engine

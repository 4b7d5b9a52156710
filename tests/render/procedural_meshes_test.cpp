/*
 * Generates each shape once per test and checks it as plain geometry: size, triangle count,
 * winding, normals and closed surfaces. The table of cases pairs a mesh with values worked out by
 * hand from the same parameters, and the tests loop over it. Checks on solids rely on every one of
 * them being convex and centred on the origin; the open plane is treated separately.
 */
#include "engine/render/procedural_meshes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <tuple>

using namespace engine;

namespace {

struct ShapeCase {
  std::string name;
  MeshData mesh;
  uint32_t triangles;
  Vec3 boundsMin, boundsMax;
  bool closed;  // a solid whose surface has no holes
};

std::vector<ShapeCase> Shapes() {
  // The counts follow from the segments. A sphere with 12 segments and 8 rings has 12 triangles at
  // each pole and 24 in each of the 6 rows between: 24 + 144 = 168. A capsule has two caps of 12 +
  // 3 * 24 = 84 and a wall of 24, which makes 192. The short capsule is lower than its own
  // diameter, so it loses the wall's 2 * 8 triangles.
  return {
      {"Box", MakeBox({2, 3, 4}), 12, {-1, -1.5f, -2}, {1, 1.5f, 2}, true},
      {"Sphere", MakeSphere(0.5f, 12, 8), 2 * 12 * 7, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},
      {"Capsule", MakeCapsule(0.5f, 2.0f, 12, 4), 4 * 12 * 4, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, true},
      {"ShortCapsuleBecomesSphere", MakeCapsule(0.5f, 0.2f, 8, 3), 4 * 8 * 3 - 2 * 8, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},
      {"Cylinder", MakeCylinder(0.5f, 2.0f, 12), 4 * 12, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, true},
      {"Cone", MakeCone(0.5f, 1.0f, 12), 2 * 12, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},
      {"Plane", MakePlane({4, 6}, 3), 2 * 3 * 3, {-2, 0, -3}, {2, 0, 3}, false},
  };
}

// The cross product points to the side from which a, b, c run counter-clockwise. It is not
// normalised: its length is twice the triangle's area, so a degenerate triangle shows up as a
// length near zero.
Vec3 FaceNormal(const MeshData& m, size_t t) {
  Vec3 a = m.vertices[m.indices[t * 3]].position;
  Vec3 b = m.vertices[m.indices[t * 3 + 1]].position;
  Vec3 c = m.vertices[m.indices[t * 3 + 2]].position;
  return Cross(b - a, c - a);
}

// Positions rounded to a grid, so vertices duplicated along seams and hard edges count as one.
std::tuple<long, long, long> Key(Vec3 p) {
  return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
}

TEST(ProceduralMeshes, EveryShapeHasItsSizeAndTriangleCount) {
  for (const ShapeCase& s : Shapes()) {
    SCOPED_TRACE(s.name);
    EXPECT_EQ(s.mesh.TriangleCount(), s.triangles);
    // Starts inside out, so the first vertex replaces both corners.
    Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    for (const MeshVertex& v : s.mesh.vertices) {
      lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y), std::min(lo.z, v.position.z)};
      hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y), std::max(hi.z, v.position.z)};
    }
    EXPECT_NEAR(Distance(lo, s.boundsMin), 0.0f, 1e-4f);
    EXPECT_NEAR(Distance(hi, s.boundsMax), 0.0f, 1e-4f);
    // FaceNormal and the edge loop index the vertices without a check of their own, so they depend
    // on this.
    for (uint32_t index : s.mesh.indices) ASSERT_LT(index, s.mesh.vertices.size());
  }
}

TEST(ProceduralMeshes, FacesWindCounterClockwiseAgainstTheirOutwardNormals) {
  for (const ShapeCase& s : Shapes()) {
    SCOPED_TRACE(s.name);
    for (const MeshVertex& v : s.mesh.vertices) EXPECT_NEAR(v.normal.Length(), 1.0f, 1e-4f);
    for (size_t t = 0; t < s.mesh.TriangleCount(); ++t) {
      Vec3 face = FaceNormal(s.mesh, t);
      // A triangle without area has no direction, and the sign of the dot products below would be
      // noise.
      ASSERT_GT(face.Length(), 1e-7f) << "degenerate triangle " << t;
      Vec3 centroid, normals;
      for (int k = 0; k < 3; ++k) {
        const MeshVertex& v = s.mesh.vertices[s.mesh.indices[t * 3 + k]];
        centroid += v.position / 3.0f;
        normals += v.normal;
      }
      // The winding agrees with the shading normals, and both point away from the centre (every
      // shape here is convex and centred on its origin; the plane faces +y).
      EXPECT_GT(Dot(face, normals), 0.0f) << "triangle " << t;
      if (s.closed) EXPECT_GT(Dot(face, centroid), 0.0f) << "triangle " << t;
      else EXPECT_GT(face.y, 0.0f);
    }
  }
}

TEST(ProceduralMeshes, SolidsAreWatertight) {
  // In a closed surface every edge is used once in each direction, by two neighbouring triangles.
  for (const ShapeCase& s : Shapes()) {
    // The plane has a rim, where edges belong to one triangle only.
    if (!s.closed) continue;
    SCOPED_TRACE(s.name);
    std::map<std::pair<std::tuple<long, long, long>, std::tuple<long, long, long>>, int> edges;
    for (size_t t = 0; t < s.mesh.TriangleCount(); ++t)
      for (int k = 0; k < 3; ++k) {
        Vec3 a = s.mesh.vertices[s.mesh.indices[t * 3 + k]].position;
        // The remainder closes the loop: the edges are 0 to 1, 1 to 2 and 2 to 0.
        Vec3 b = s.mesh.vertices[s.mesh.indices[t * 3 + (k + 1) % 3]].position;
        ++edges[{Key(a), Key(b)}];
      }
    for (const auto& [edge, count] : edges) {
      // A count of 2 would mean a repeated triangle or two neighbours wound in opposite senses.
      EXPECT_EQ(count, 1);
      auto reverse = edges.find({edge.second, edge.first});
      // A missing reverse edge is a hole. The end check has to come first, because the iterator
      // may not be read there.
      EXPECT_TRUE(reverse != edges.end() && reverse->second == 1);
    }
  }
}

TEST(ProceduralMeshes, PrimitivesAtUnitSizeAreOneMetreAcross) {
  for (int i = 0; i < kPrimitiveShapeCount; ++i) {
    MeshData mesh = MakePrimitive(static_cast<PrimitiveShape>(i));
    ASSERT_GT(mesh.TriangleCount(), 0u);
    // Only x is measured: it is the axis every primitive fills, while the plane has no height.
    float minX = 1e9f, maxX = -1e9f;
    for (const MeshVertex& v : mesh.vertices) {
      minX = std::min(minX, v.position.x);
      maxX = std::max(maxX, v.position.x);
    }
    EXPECT_NEAR(maxX - minX, 1.0f, 1e-4f) << "shape " << i;
  }
}

}  // namespace

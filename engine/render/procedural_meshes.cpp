#include "engine/render/procedural_meshes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// One point of a profile that is spun around the y axis: its distance from the axis, its height and
// the normal's (radial, vertical) components.
struct ProfilePoint {
  float radius, y, normalRadial, normalY;
};

// Spins each strip (a polyline of profile points, top to bottom) around y. Strips meet with hard
// edges, which is how caps get flat normals. Triangles that collapse on the axis are left out, so a
// pole costs one triangle per segment, not two.
void AddLatheStrip(const std::vector<ProfilePoint>& strip, int segments, MeshData& mesh) {
  const uint32_t base = static_cast<uint32_t>(mesh.vertices.size());
  const uint32_t columns = static_cast<uint32_t>(segments) + 1;  // the seam is duplicated
  for (const ProfilePoint& p : strip) {
    for (uint32_t s = 0; s < columns; ++s) {
      float phi = 2.0f * kPi * static_cast<float>(s % static_cast<uint32_t>(segments)) /
                  static_cast<float>(segments);
      float c = std::cos(phi), sn = std::sin(phi);
      mesh.vertices.push_back({{p.radius * c, p.y, p.radius * sn},
                               Vec3{p.normalRadial * c, p.normalY, p.normalRadial * sn}.Normalized()});
    }
  }
  for (uint32_t i = 0; i + 1 < strip.size(); ++i) {
    bool upperOnAxis = strip[i].radius <= 0.0f;
    bool lowerOnAxis = strip[i + 1].radius <= 0.0f;
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
      uint32_t a = base + i * columns + s;
      uint32_t b = base + (i + 1) * columns + s;
      uint32_t c = b + 1;
      uint32_t d = a + 1;
      if (!lowerOnAxis) mesh.indices.insert(mesh.indices.end(), {a, c, b});
      if (!upperOnAxis) mesh.indices.insert(mesh.indices.end(), {a, d, c});
    }
  }
}

// A quarter or half circle of profile points around (0, centreY), from polar angle `from` to `to`
// (0 is straight up, pi straight down).
void AppendArc(float radius, float centreY, float from, float to, int steps, std::vector<ProfilePoint>& out) {
  for (int i = 0; i <= steps; ++i) {
    float theta = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
    float r = std::sin(theta), y = std::cos(theta);
    if (r < 1e-6f) r = 0.0f;
    out.push_back({radius * r, centreY + radius * y, r, y});
  }
}

int AtLeast(int value, int minimum) { return std::max(value, minimum); }

}  // namespace

MeshData MakeBox(Vec3 size) {
  MeshData mesh;
  const Vec3 half = size * 0.5f;
  struct Face {
    Vec3 normal, u;
  };
  const Face faces[] = {{{1, 0, 0}, {0, 1, 0}},  {{-1, 0, 0}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, 1}},
                        {{0, -1, 0}, {0, 0, 1}}, {{0, 0, 1}, {1, 0, 0}},  {{0, 0, -1}, {1, 0, 0}}};
  for (const Face& f : faces) {
    // v = n x u makes u x v = n, so corners listed -u-v, +u-v, +u+v, -u+v run counter-clockwise.
    Vec3 v = Cross(f.normal, f.u);
    Vec3 centre = Scale(f.normal, half);
    Vec3 du = Scale(f.u, half), dv = Scale(v, half);
    uint32_t base = static_cast<uint32_t>(mesh.vertices.size());
    for (Vec3 corner : {centre - du - dv, centre + du - dv, centre + du + dv, centre - du + dv})
      mesh.vertices.push_back({corner, f.normal});
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  return mesh;
}

MeshData MakeSphere(float radius, int segments, int rings) {
  MeshData mesh;
  std::vector<ProfilePoint> profile;
  AppendArc(radius, 0.0f, 0.0f, kPi, AtLeast(rings, 2), profile);
  AddLatheStrip(profile, AtLeast(segments, 3), mesh);
  return mesh;
}

MeshData MakeCapsule(float radius, float height, int segments, int ringsPerCap) {
  MeshData mesh;
  float halfCylinder = std::max(height * 0.5f - radius, 0.0f);
  int rings = AtLeast(ringsPerCap, 1);
  std::vector<ProfilePoint> profile;
  AppendArc(radius, halfCylinder, 0.0f, kPi * 0.5f, rings, profile);
  // With no straight part the two equators coincide; keeping both would add a band of flat triangles.
  if (halfCylinder <= 0.0f) profile.pop_back();
  AppendArc(radius, -halfCylinder, kPi * 0.5f, kPi, rings, profile);
  AddLatheStrip(profile, AtLeast(segments, 3), mesh);
  return mesh;
}

MeshData MakeCylinder(float radius, float height, int segments) {
  MeshData mesh;
  float h = height * 0.5f;
  int n = AtLeast(segments, 3);
  AddLatheStrip({{0, h, 0, 1}, {radius, h, 0, 1}}, n, mesh);
  AddLatheStrip({{radius, h, 1, 0}, {radius, -h, 1, 0}}, n, mesh);
  AddLatheStrip({{radius, -h, 0, -1}, {0, -h, 0, -1}}, n, mesh);
  return mesh;
}

MeshData MakeCone(float radius, float height, int segments) {
  MeshData mesh;
  float h = height * 0.5f;
  int n = AtLeast(segments, 3);
  // The side's normal is perpendicular to the slant: (height, radius) in (radial, vertical).
  AddLatheStrip({{0, h, height, radius}, {radius, -h, height, radius}}, n, mesh);
  AddLatheStrip({{radius, -h, 0, -1}, {0, -h, 0, -1}}, n, mesh);
  return mesh;
}

MeshData MakePlane(Vec2 size, int subdivisions) {
  MeshData mesh;
  const uint32_t n = static_cast<uint32_t>(AtLeast(subdivisions, 1));
  for (uint32_t j = 0; j <= n; ++j)
    for (uint32_t i = 0; i <= n; ++i) {
      float x = size.x * (static_cast<float>(i) / static_cast<float>(n) - 0.5f);
      float z = size.y * (static_cast<float>(j) / static_cast<float>(n) - 0.5f);
      mesh.vertices.push_back({{x, 0, z}, {0, 1, 0}});
    }
  for (uint32_t j = 0; j < n; ++j)
    for (uint32_t i = 0; i < n; ++i) {
      uint32_t a = j * (n + 1) + i, b = a + 1, c = b + n + 1, d = a + n + 1;
      mesh.indices.insert(mesh.indices.end(), {a, c, b, a, d, c});
    }
  return mesh;
}

MeshData MakePrimitive(PrimitiveShape shape) {
  switch (shape) {
    case PrimitiveShape::Box: return MakeBox({1, 1, 1});
    case PrimitiveShape::Sphere: return MakeSphere(0.5f, 12, 8);
    case PrimitiveShape::Capsule: return MakeCapsule(0.5f, 2.0f, 12, 4);
    case PrimitiveShape::Cylinder: return MakeCylinder(0.5f, 2.0f, 12);
    case PrimitiveShape::Cone: return MakeCone(0.5f, 1.0f, 12);
    case PrimitiveShape::Plane: return MakePlane({1, 1}, 1);
  }
  return {};
}

}  // namespace engine

#pragma once
// Triangle meshes as the CPU holds them: positions and normals in metres in the mesh's own space,
// counter-clockwise front faces (seen from outside), 32-bit indices.
#include <cstdint>
#include <vector>

#include "engine/math/math.h"

namespace engine {

struct MeshVertex {
  Vec3 position;
  Vec3 normal;  // unit length
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;  // three per triangle
  uint32_t TriangleCount() const { return static_cast<uint32_t>(indices.size() / 3); }
};

// A mesh a renderer has taken in. Ids are dense, from 0, in creation order, per renderer.
struct MeshId {
  static constexpr uint32_t kNone = 0xFFFFFFFFu;
  uint32_t index = kNone;
  constexpr bool IsValid() const { return index != kNone; }
  constexpr bool operator==(const MeshId&) const = default;
};

}  // namespace engine

#pragma once
// The primitive shapes characters, buildings and effects are built from. Every shape is centred on its
// mesh origin, with y up, outward normals and counter-clockwise front faces; sizes are in metres.
// Curved shapes take a segment count around y (at least 3) and, for round ends, a ring count.
#include <cstdint>

#include "engine/math/math.h"
#include "engine/render/mesh_data.h"

namespace engine {

MeshData MakeBox(Vec3 size);
MeshData MakeSphere(float radius, int segments, int rings);
// `height` is the whole length along y, end caps included; it is raised to 2 * radius if shorter.
MeshData MakeCapsule(float radius, float height, int segments, int ringsPerCap);
MeshData MakeCylinder(float radius, float height, int segments);
// Base at y = -height / 2, apex at y = +height / 2.
MeshData MakeCone(float radius, float height, int segments);
// A flat grid in the xz plane facing +y, split into `subdivisions` squares along each side.
MeshData MakePlane(Vec2 size, int subdivisions);

enum class PrimitiveShape : uint8_t { Box, Sphere, Capsule, Cylinder, Cone, Plane };
inline constexpr int kPrimitiveShapeCount = 6;

// The shape at unit size (a 1 m box, sphere and cylinder 1 m across, a capsule 1 m across and 2 m
// long, a cylinder 2 m long, a cone 1 m tall, a 1 m square plane) with a detail level that keeps a
// crowd of hundreds cheap to draw.
MeshData MakePrimitive(PrimitiveShape shape);

}  // namespace engine

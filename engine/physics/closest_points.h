#pragma once
// Squared distances between points, segments and boxes: the measures the overlap and ray tests are
// built on. Squared, so that no test needs a square root to compare against a radius.
#include "engine/math/math.h"
#include "engine/physics/shapes.h"

namespace engine {

Vec3 ClosestPointOnSegment(Vec3 point, Vec3 a, Vec3 b);
float PointSegmentDistanceSquared(Vec3 point, Vec3 a, Vec3 b);
float SegmentSegmentDistanceSquared(Vec3 a0, Vec3 a1, Vec3 b0, Vec3 b1);
// Zero for a point inside the box.
float PointBoxDistanceSquared(Vec3 point, const OrientedBox& box);
// Zero when the segment passes through the box.
float SegmentBoxDistanceSquared(Vec3 a, Vec3 b, const OrientedBox& box);

}  // namespace engine

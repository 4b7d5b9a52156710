#pragma once
// ===== Line renderers ============================================================================
// A ribbon through a list of points, of one width and colour, turned towards the camera when drawn:
// lightning bolts, aiming guides. The points are in world space, or in the object's local space so
// that the line moves, turns and scales with its object.
//
// Owns: the points and the line's look. May call: engine/core. Must not: draw; the renderer reads the
// fields below and PointsToWorld() when it builds a frame. Main thread only.
// =================================================================================================
#include <span>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/field_codecs.h"
#include "engine/core/bounded_float.h"
#include "engine/math/math.h"

namespace engine {

enum class LineSpace { World, Local };

template <>
struct EnumNames<LineSpace> {
  static constexpr std::pair<const char*, LineSpace> values[] = {{"World", LineSpace::World},
                                                                 {"Local", LineSpace::Local}};
};

class LineRenderer : public Component {
 public:
  std::vector<Vec3> points;  // metres, in `space`; fewer than two draw nothing
  LineSpace space = LineSpace::World;
  NonNegativeFloat width{0.1f};  // metres, across the ribbon
  Color color;

  // Replaces the points. Reuses the list's storage, so a line regenerated every frame with the same
  // number of points allocates nothing.
  void SetPositions(std::span<const Vec3> positions);
  // From the points' space to world space: identity for world-space lines.
  Mat4 PointsToWorld() const;

  // Every line on an object active in its hierarchy, in the order they became active.
  static std::span<LineRenderer* const> Active();
  void OnActivate() override;
  void OnDeactivate() override;
};

}  // namespace engine

#pragma once
// A primitive shape drawn at its object: the object's transform places, turns and sizes it (the shape
// is the renderer's unit primitive, so a 0.5 x 1.8 x 0.5 scale makes a 0.5 m wide, 1.8 m tall box).
// Characters, buildings and the ground are trees of these, authored in content:
//   {"type": "MeshRenderer", "Shape": "Capsule", "Color": "#C0302A", "CastShadows": true,
//    "ReceiveShadows": true}
// A colour with alpha below 1 is drawn blended and casts no shadow.
//
// Owns: the look of one shape. Must not: draw; the frame builder reads it (scene_frame_builder.h).
// Main thread only.
#include <span>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/field_codecs.h"
#include "engine/math/math.h"
#include "engine/render/procedural_meshes.h"

namespace engine {

template <>
struct EnumNames<PrimitiveShape> {
  static constexpr std::pair<const char*, PrimitiveShape> values[] = {
      {"Box", PrimitiveShape::Box},           {"Sphere", PrimitiveShape::Sphere}, {"Capsule", PrimitiveShape::Capsule},
      {"Cylinder", PrimitiveShape::Cylinder}, {"Cone", PrimitiveShape::Cone},     {"Plane", PrimitiveShape::Plane}};
};

class MeshRenderer : public Component {
 public:
  PrimitiveShape shape = PrimitiveShape::Box;
  Color color{1, 1, 1, 1};
  bool castShadows = true;
  bool receiveShadows = true;

  // Every renderer on an object active in its hierarchy, in the order they became active.
  static std::span<MeshRenderer* const> Active();

  void OnActivate() override;
  void OnDeactivate() override;
};

}  // namespace engine

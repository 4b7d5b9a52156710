#pragma once
// The look of a scene that belongs to no single object: the sky behind everything, the ambient light
// every surface gets, and how far and how dark the sun's shadows are. One per scene, authored in
// content; a scene without one draws with the renderer's defaults (render_frame.h).
//   {"type": "RenderSettings", "SkyColor": "#8CB8E6", "AmbientColor": "#6B7080",
//    "ShadowDistance": 60, "ShadowStrength": 0.8}
//
// Owns: those values. Must not: draw; the frame builder reads the first active one. Main thread only.
#include <span>

#include "engine/core/component.h"
#include "engine/math/math.h"
#include "engine/render/render_frame.h"

namespace engine {

class RenderSettings : public Component {
 public:
  Color skyColor = RenderFrame{}.clearColor;
  Color ambientColor = DirectionalLight{}.ambient;
  float shadowDistance = DirectionalLight{}.shadowDistance;  // metres from the camera, above 0
  float shadowStrength = DirectionalLight{}.shadowStrength;  // 0..1

  // Every one on an object active in its hierarchy, in the order they became active.
  static std::span<RenderSettings* const> Active();
  void OnActivate() override;
  void OnDeactivate() override;
};

}  // namespace engine

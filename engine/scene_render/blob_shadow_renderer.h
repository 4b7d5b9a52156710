#pragma once
// A soft dark disc on the ground under a figure, centred below its object. Invaders and Guards carry
// one on a child object that the game shows while the shadow setting is on and hides when it is off.
//   {"type": "BlobShadowRenderer", "Radius": 0.5, "Alpha": 0.45}
// The radius is in the object's units: it grows with the object's world scale (its x axis).
//
// Owns: the disc's size and darkness. Must not: draw; the frame builder reads it. Main thread only.
#include <span>

#include "engine/core/component.h"

namespace engine {

class BlobShadowRenderer : public Component {
 public:
  float radius = 0.5f;  // metres at scale 1, above 0
  float alpha = 0.5f;   // darkness at the centre, 0..1

  static std::span<BlobShadowRenderer* const> Active();

  void OnActivate() override;
  void OnDeactivate() override;
};

}  // namespace engine

#pragma once
// One jagged line of a lightning bolt, drawn by every line renderer in LineRenderers through the same
// points, with sparks (ParticleSystem) that the bolt scatters along it. The points lie in the object's
// local space on its y = 0 plane, from depth StartPosition down to EndPosition, jittered across by
// XNoise and along by ZNoise; the line is continuous when StartPosition is 0 and EndPosition below it.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/effects/line_renderer.h"
#include "engine/math/math.h"
#include "engine/particles/particle_system.h"

namespace game {

class LightningLineRender : public engine::Component {
 public:
  // ---- authored ------------------------------------------------------------------------------------
  std::vector<engine::Ref<engine::LineRenderer>> LineRenderers;
  engine::Ref<engine::ParticleSystem> ParticleSystem;
  int32_t PositionCount = 2;  // at least 2
  float XNoise = 0;           // metres
  float ZNoise = 0;           // metres
  float StartPosition = 0;    // local z of the first point, metres
  float EndPosition = 0;      // local z of the last point, metres

  // A new jagged line, given to every line renderer.
  void Generate();
  // Moves every live spark to a random point of a random segment of the first line renderer.
  void PlaceSparks();

 private:
  std::vector<engine::Vec3> points_;     // reused by every Generate
  std::vector<engine::Particle> sparks_;  // reused by every PlaceSparks
};

}  // namespace game

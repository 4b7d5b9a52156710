#pragma once
// Points of the demo's battlefield whose colour on screen the tests know in advance.
#include "app/render-demo/demo_scene.h"

namespace render_demo_test {

using engine::Vec3;
namespace layout = render_demo::layout;

// On the ground, in the middle of the keep's shadow: the shadow of the middle of its sunlit side.
inline Vec3 KeepShadowProbe() {
  Vec3 side = layout::kKeepCentre + Vec3{layout::kKeepSize.x * 0.5f, 0, 0};
  return side + layout::kSunDirection * (side.y / -layout::kSunDirection.y);
}
// The middle of the keep's flat roof.
inline Vec3 KeepRoofProbe() { return layout::kKeepCentre + Vec3{0, layout::kKeepSize.y * 0.5f, 0}; }
// Open, sunlit ground between the guards and the invaders.
inline Vec3 OpenGroundProbe() { return {3, 0, 3}; }
inline Vec3 GuardTorsoProbe(int guard) {
  return layout::GuardPosition(guard) + Vec3{0, layout::kGuardTorsoHeight, 0};
}

}  // namespace render_demo_test

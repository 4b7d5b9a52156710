#pragma once
// Steps every animator of a world whose object is active, in the world's animation phase: by the
// frame's scaled seconds, or its unscaled seconds for an animator in unscaled mode, times the
// animator's speed. The phase runs three passes over the animators, each in creation order:
//   1. state changes: transitions taken and clips advanced, the events crossed gathered;
//   2. animation events: the operations they name called;
//   3. animated properties: every curve written where its clip now stands.
// So an event never sees another animator half stepped, a parameter an event sets is read the next
// frame whichever animator comes first, and curves have the last word over what events write.
// Animators created during the phase start with the next frame.
//
//   AnimationSystem animation;
//   world.AddSystem(FramePhase::Animation, &animation);
#include "engine/core/world.h"

namespace engine {

class AnimationSystem final : public FrameSystem {
 public:
  void Step(World& world, FramePhase phase) override;
};

}  // namespace engine

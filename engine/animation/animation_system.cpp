#include "engine/animation/animation_system.h"

#include <algorithm>
#include <utility>

#include "engine/animation/animator.h"

namespace engine {

void AnimationSystem::Step(World& world, FramePhase) {
  const Time& time = world.time();
  std::vector<Animator*>& animators = Animator::Created();
  // Only those there at the start; an animator destroyed on the way leaves a null in its place.
  const size_t count = animators.size();
  auto running = [&](size_t i) -> Animator* {
    Animator* a = animators[i];
    return a && a->gameObject().world() == &world && a->gameObject().ActiveInHierarchy() ? a : nullptr;
  };
  struct SteppingScope {  // restores rather than clears: an event may step another world
    bool was = std::exchange(Animator::Stepping(), true);
    ~SteppingScope() { Animator::Stepping() = was; }
  } stepping;
  for (size_t i = 0; i < count; ++i)
    if (Animator* a = running(i)) {
      const float frame = a->updateMode == AnimatorUpdateMode::Scaled ? time.deltaTime : time.unscaledDeltaTime;
      a->StepStates(frame * std::max(0.0f, a->speed));
    }
  for (size_t i = 0; i < count; ++i)
    if (Animator* a = running(i)) a->FireEvents();
  for (size_t i = 0; i < count; ++i)
    if (Animator* a = running(i)) a->ApplyPose();
  std::erase(animators, nullptr);
}

}  // namespace engine

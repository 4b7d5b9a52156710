#pragma once
// What one animator's curves drive: each track of its controller bound to the object (the animator's
// own or a descendant by path) and the component or transform the property names, and the pose a
// cross-fade starts from. A cross-fade blends from the values the properties had when the transition
// began towards the new state's curves, so interrupting one cross-fade with another never jumps.
// Switch properties (an active flag) are not blended: the new state's value holds at once. A property
// the current state has no curve for is left as it is.
//
// A property is read, its driven channels replaced and written back whole, so the channels no curve
// drives keep what game code set. Reading back can lose what was written (a rotation read as Euler
// angles flips past 90 degrees on its middle axis; a switch reads 0 or 1), so while nothing else has
// touched a property since its last write, the values written then stand in for what it reads.
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/animator_state_machine.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace engine {

class AnimatedTargets final : public AnimatorTransitionListener {
 public:
  // Finds every track's target below `root`. A missing child or property is skipped, and logged as a
  // warning when `report` is set (an animator reports once, not at every reactivation).
  void Bind(GameObject& root, const AnimatorController& controller, bool report);
  void Unbind() { bound_ = false; }
  bool IsBound() const { return bound_; }

  // Writes the current state's curves at its clip time.
  void Apply(const AnimatorStateMachine& machine);
  // Writes the pose of the state being left at the moment it is left; a cross-fade starts from there.
  void OnTransition(const AnimatorStateMachine& machine, const AnimatorTransition& transition) override;

 private:
  struct Track {
    Ref<Object> target;
    const AnimatedProperty* property = nullptr;
    float from[AnimatedProperty::kMaxChannels] = {};  // where the running cross-fade started
    bool written = false;  // since binding
    float wrote[AnimatedProperty::kMaxChannels] = {};     // the values last written
    float readBack[AnimatedProperty::kMaxChannels] = {};  // what it held just after (stored, or read)
  };
  // The property's values now: what was last written, unless something else has changed it since.
  static void Current(Track& track, Object& target, float* values);
  static void Write(Track& track, Object& target, const float* values);
  std::vector<Track> tracks_;
  bool bound_ = false;
};

}  // namespace engine

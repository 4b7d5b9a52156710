#pragma once
// Animation: controllers authored in content (animation/*.json) played by Animator components.
//
// Owns: the controller definitions and their file format (animator_controller*.h), the playback of
// states, transitions, cross-fades and clip events (animator_state_machine.h), the binding of curves to
// the properties they drive (animated_targets.h, animated_property.h), the Animator component and the
// AnimationSystem that steps every running animator in the world's animation phase.
// May call: the engine core (objects, transforms, activation, the type registry's operations by name,
// the log) and the properties other libraries register with AnimatedPropertyRegistry.
// Must not: know any other library's components (the UI's alpha, fill and colour reach it only as
// registered properties), read wall-clock time, or allocate per frame once every animator has played
// each of its states once.
//
// An Animator plays one controller on its object: parameters set by game code choose transitions,
// curves drive properties of the object and its children, and events call operations by name on the
// components of the animator's own object (or of one its event names by path), in the animation phase
// of the frame (after routines and delayed calls, before the late step): first every animator's state
// changes, then every animator's events, then every animator's curves, so a curve has the last word
// over an event that writes the same property. Setting or reading a parameter the controller lacks, or
// with the wrong type, logs one warning per animator and name and changes nothing. Deactivating the
// object starts the animator over: default state, parameters at their defaults; the pose of a frame
// whose event switched the object off is still written, so it is left as its clip ends.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/animated_targets.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/animator_state_machine.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/field_codecs.h"

namespace engine {

class TypeRegistry;

enum class AnimatorUpdateMode {
  Scaled,    // game time: stands still at a time scale of 0
  Unscaled,  // unscaled time: plays on through a pause (menus, pop-ups)
};

template <>
struct EnumNames<AnimatorUpdateMode> {
  static constexpr std::pair<const char*, AnimatorUpdateMode> values[] = {
      {"Scaled", AnimatorUpdateMode::Scaled},
      {"Unscaled", AnimatorUpdateMode::Unscaled},
  };
};

class Animator final : public Component {
 public:
  // Multiplies the frame's seconds; 0 or less holds the animation still.
  float speed = 1;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Scaled;

  // Plays another controller (null: none) from its default state, parameters at their defaults.
  void SetController(AnimatorControllerHandle controller);
  const AnimatorController* Controller() const { return controller_.get(); }

  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int value);
  void SetBool(std::string_view name, bool value);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  float GetFloat(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  bool GetBool(std::string_view name) const;
  bool IsTriggerSet(std::string_view name) const;

  // The state last entered ("" without a controller); during a cross-fade, the one fading in.
  const std::string& CurrentStateName() const;
  // Clip time over clip length; its whole part counts the loops done.
  float NormalizedTime() const;
  bool IsInTransition() const;
  // Jumps to the state at once, from its start; its events at time 0 fire in the next animation step.
  void Play(std::string_view state);

  // Every animator's triggers as they are set, and every animation event as it is called (with the
  // object it is called on), for observers of the whole game: the simulator traces panels coming in
  // and going out by these.
  static Event<const Animator&, std::string_view>& AnyTriggerSet();
  static Event<const GameObject&, std::string_view>& AnyEventFired();

  void OnCreate() override;
  void OnDeactivate() override;
  void OnDestroy() override;

 private:
  friend class AnimationSystem;
  friend void RegisterAnimationTypes(TypeRegistry& registry);

  // Every created animator of every world, in creation order: what the animation system steps. An
  // animator destroyed while the system walks the list leaves a null there, which the system removes.
  static std::vector<Animator*>& Created();
  static bool& Stepping();

  // The animation phase's three passes (see animation_system.h). StepStates advances by `seconds` of
  // animator time, taking transitions and gathering the events crossed; FireEvents calls them;
  // ApplyPose writes the curves where the clips now stand.
  void StepStates(float seconds);
  void FireEvents();
  void ApplyPose();
  void FireEvent(const AnimationEvent& event, const AnimatorController& controller);
  // The playback follows the controller field, which content and copies set without telling.
  const AnimatorStateMachine& Machine() const;
  AnimatorStateMachine& Machine();
  AnimatorParameterValue* Parameter(std::string_view name, AnimatorParameterType type, const char* call) const;
  // True the first time a kind of fault is seen for a name (and a path, for events).
  bool FirstReport(char kind, std::string_view name, std::string_view path = {}) const;

  AnimatorControllerHandle controller_;
  mutable AnimatorStateMachine machine_;
  AnimatedTargets targets_;
  bool reportedTargets_ = false;
  bool posePending_ = false;  // states stepped this frame, curves not yet written
  std::vector<const AnimationEvent*> firing_;  // the events of the step being fired
  mutable std::vector<std::string> reported_;
};

}  // namespace engine

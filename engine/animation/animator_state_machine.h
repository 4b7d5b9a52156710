#pragma once
// The playback of one controller, apart from any scene object: parameter values, the current state and
// its clip time, transitions, cross-fades and the events a step crosses. The Animator component wraps
// it; tests and tools can drive it directly.
//
// One step of `seconds` (animator time):
//   1. The first transition without exit time whose conditions hold is taken: any-state transitions
//      first (skipping one into the current state unless it may restart it), then the current state's,
//      in authored order.
//   2. The current state's clip advances by seconds x its speed. If an exit-time transition whose
//      conditions hold comes due on the way, the clip stops at that point, the transition is taken and
//      the rest of the step plays in the next state, so a long frame can pass through several states.
//   3. Every event crossed is reported in the order of clip time: for a looping clip in every loop (the
//      end of one loop before the start of the next, unless the state is left right there), and the
//      events at time 0 as a state is entered.
// Taking a transition resets the triggers its conditions use. A step of 0 seconds changes nothing.
#include <vector>

#include "engine/animation/animator_controller.h"

namespace engine {

struct AnimatorParameterValue {
  float number = 0;   // float parameters
  int integer = 0;    // int parameters
  bool flag = false;  // bool parameters, and whether a trigger is set
};

class AnimatorStateMachine;

// Told just before a transition switches states, while the machine still shows the state it leaves.
class AnimatorTransitionListener {
 public:
  virtual void OnTransition(const AnimatorStateMachine& machine, const AnimatorTransition& transition) = 0;

 protected:
  ~AnimatorTransitionListener() = default;
};

class AnimatorStateMachine {
 public:
  // At most this many transitions in one step: a controller whose states hand over to each other
  // without time passing would otherwise never finish a frame.
  static constexpr int kMaxTransitionsPerStep = 8;
  // About as many events as one step of a looping clip raises, however many loops the step spans:
  // past that, the events of its last loops only.
  static constexpr size_t kMaxEventsPerStep = 1000;

  // Starts over with the controller (null: nothing plays): its default state at clip time 0, with the
  // events at 0 still to come, and every parameter at its default. Keeps its storage for the next time.
  void Reset(const AnimatorController* controller);
  const AnimatorController* Controller() const { return controller_; }

  AnimatorParameterValue& Value(int parameter) { return values_[static_cast<size_t>(parameter)]; }
  const AnimatorParameterValue& Value(int parameter) const { return values_[static_cast<size_t>(parameter)]; }

  // Jumps to a state at clip time 0, ending any cross-fade; its events at 0 come with the next step.
  void Play(int state);
  void Advance(float seconds, std::vector<const AnimationEvent*>& events, AnimatorTransitionListener& listener);

  int StateIndex() const { return state_; }  // -1 without a controller
  const AnimatorState& State() const { return controller_->states[static_cast<size_t>(state_)]; }
  // Clip seconds since the state was entered, and that over the clip length (whole part: loops done).
  double StateTime() const { return time_; }
  float NormalizedTime() const { return static_cast<float>(time_ / State().length); }
  // Where in its clip the state stands: wrapped for a loop, held at the end for a clip played once.
  float ClipTime() const;
  bool InCrossFade() const { return fadeDuration_ > 0; }
  // How far the current state has faded in, 0..1 (1 outside a cross-fade).
  float CrossFadeWeight() const { return fadeDuration_ > 0 ? fadeElapsed_ / fadeDuration_ : 1.0f; }

 private:
  bool Holds(const AnimatorCondition& condition) const;
  bool ConditionsHold(const AnimatorTransition& transition) const;
  const AnimatorTransition* DueWithoutExitTime() const;
  // The clip time within [from, to] at which the exit time of the transition comes due, if it does.
  bool ExitPoint(const AnimatorTransition& transition, double from, double to, double& at) const;
  // `leaving`: the state is left at `to`.
  void CollectEvents(double from, double to, bool leaving, std::vector<const AnimationEvent*>& events) const;
  void Take(const AnimatorTransition& transition, AnimatorTransitionListener& listener);
  void AdvanceCrossFade(double seconds);

  const AnimatorController* controller_ = nullptr;
  std::vector<AnimatorParameterValue> values_;
  int state_ = -1;
  double time_ = 0;     // clip seconds since entering; double, so hours of looping keep their precision
  bool entered_ = true;  // entered and not yet stepped: the window of the next step includes time 0
  float fadeElapsed_ = 0;
  float fadeDuration_ = 0;
};

}  // namespace engine

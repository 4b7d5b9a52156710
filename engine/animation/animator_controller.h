#pragma once
// An animation controller: the authored state machine that animators play. Immutable once read (see
// animator_controller_reader.h for the file format) and shared by every animator that plays it.
//
// Times: a state's clip runs from 0 to `length` seconds of clip time; clip time advances by the
// animator's seconds times the state's speed. Normalised time is clip time / length: its whole part
// counts completed loops. Cross-fade durations are seconds of animator time (the frame's scaled or
// unscaled seconds times the animator's speed).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animated_property.h"
#include "engine/core/operation.h"
#include "engine/math/curve.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

const char* ToString(AnimatorParameterType type);

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;  // bools only; a trigger always starts unset
};

enum class AnimatorConditionMode { Greater, Less, Equals, NotEquals, IsTrue, IsFalse, TriggerSet };

struct AnimatorCondition {
  int parameter = 0;  // index into AnimatorController::parameters
  AnimatorConditionMode mode = AnimatorConditionMode::TriggerSet;
  float floatThreshold = 0;
  int intThreshold = 0;
};

struct AnimatorTransition {
  int destination = 0;  // state index
  std::vector<AnimatorCondition> conditions;  // all must hold
  // With an exit time the transition waits for the state's normalised time to reach it: once, for a
  // clip that plays once (or an exit time of 1 or more); at that point of every loop, for a looping
  // clip with an exit time below 1.
  bool hasExitTime = false;
  float exitTime = 0;
  float duration = 0;  // cross-fade, seconds of animator time; 0 switches at once
  // Any-state transitions only: whether the transition may restart the state it leads to.
  bool canTransitionToSelf = false;
};

// Calls an operation by name, with its optional argument, on every component of the animator's object
// that offers it, or of the object `path` leads to from there: slash-separated child names, ".." for a
// parent ("Stars/Star1", ".."), so a clip on an animated child can reach the character that owns it and
// a screen's clip the elements inside it.
struct AnimationEvent {
  float time = 0;  // seconds of clip time, 0..length
  std::string operation;
  OperationArg arg;
  std::string path;  // empty: the animator's own object
};

// One property of one object (the animator's own, or a descendant by path) driven somewhere in the
// controller. Animators bind each track to its object once.
struct AnimatedTrack {
  std::string path;  // slash-separated names below the animator's object; empty for the object itself
  const AnimatedProperty* property = nullptr;
};

struct StateCurve {
  int track = 0;    // index into AnimatorController::tracks
  int channel = 0;  // of the track's property
  Curve curve;      // value over clip time
};

struct AnimatorState {
  std::string name;
  float length = 1;  // seconds of clip time
  bool loop = false;
  float speed = 1;   // clip seconds per animator second
  std::vector<AnimationEvent> events;         // sorted by time
  std::vector<StateCurve> curves;             // sorted by track, then channel
  std::vector<AnimatorTransition> transitions;  // in authored order, the first that can go goes
};

struct AnimatorController {
  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> anyStateTransitions;  // tried before the current state's own
  std::vector<AnimatedTrack> tracks;
  int defaultState = 0;

  // Index, or -1 if there is none of that name.
  int FindParameter(std::string_view parameterName) const;
  int FindState(std::string_view stateName) const;
};

using AnimatorControllerHandle = std::shared_ptr<const AnimatorController>;

}  // namespace engine

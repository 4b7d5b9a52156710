#include "engine/animation/animator_state_machine.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AnimatorStateMachine::Reset(const AnimatorController* controller) {
  controller_ = controller;
  values_.clear();
  if (controller_)
    for (const AnimatorParameter& p : controller_->parameters) values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
  state_ = controller_ ? controller_->defaultState : -1;
  time_ = 0;
  entered_ = true;
  fadeElapsed_ = fadeDuration_ = 0;
}

void AnimatorStateMachine::Play(int state) {
  state_ = state;
  time_ = 0;
  entered_ = true;
  fadeElapsed_ = fadeDuration_ = 0;
}

float AnimatorStateMachine::ClipTime() const {
  const AnimatorState& s = State();
  if (s.loop) return static_cast<float>(std::fmod(time_, static_cast<double>(s.length)));
  return static_cast<float>(std::min(time_, static_cast<double>(s.length)));
}

bool AnimatorStateMachine::Holds(const AnimatorCondition& c) const {
  const AnimatorParameterValue& v = Value(c.parameter);
  const bool isFloat = controller_->parameters[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Float;
  switch (c.mode) {
    case AnimatorConditionMode::Greater: return isFloat ? v.number > c.floatThreshold : v.integer > c.intThreshold;
    case AnimatorConditionMode::Less: return isFloat ? v.number < c.floatThreshold : v.integer < c.intThreshold;
    case AnimatorConditionMode::Equals: return v.integer == c.intThreshold;
    case AnimatorConditionMode::NotEquals: return v.integer != c.intThreshold;
    case AnimatorConditionMode::IsTrue: return v.flag;
    case AnimatorConditionMode::IsFalse: return !v.flag;
    case AnimatorConditionMode::TriggerSet: return v.flag;
  }
  return false;
}

bool AnimatorStateMachine::ConditionsHold(const AnimatorTransition& t) const {
  for (const AnimatorCondition& c : t.conditions)
    if (!Holds(c)) return false;
  return true;
}

const AnimatorTransition* AnimatorStateMachine::DueWithoutExitTime() const {
  for (const AnimatorTransition& t : controller_->anyStateTransitions) {
    if (t.destination == state_ && !t.canTransitionToSelf) continue;
    if (ConditionsHold(t)) return &t;
  }
  for (const AnimatorTransition& t : State().transitions)
    if (!t.hasExitTime && ConditionsHold(t)) return &t;
  return nullptr;
}

bool AnimatorStateMachine::ExitPoint(const AnimatorTransition& t, double from, double to, double& at) const {
  const AnimatorState& s = State();
  const double length = s.length;
  const double exit = t.exitTime;
  if (!s.loop || exit >= 1) {
    // Due from that point on: a state that has already passed it leaves as soon as the conditions hold.
    const double point = exit * length;
    if (from >= point) return at = from, true;
    if (to >= point) return at = point, true;
    return false;
  }
  // A looping clip with an exit time below 1 is due at that point of each loop, and only there.
  const double loops = from / length - exit;
  double k = entered_ ? std::ceil(loops) : std::floor(loops) + 1;
  k = std::max(k, 0.0);
  const double point = (exit + k) * length;
  if (point > to) return false;
  at = point;
  return true;
}

void AnimatorStateMachine::CollectEvents(double from, double to, bool leaving,
                                         std::vector<const AnimationEvent*>& events) const {
  const AnimatorState& s = State();
  if (s.events.empty()) return;
  const double length = s.length;
  auto inWindow = [&](double t) { return (entered_ ? t >= from : t > from) && t <= to; };
  if (!s.loop) {
    for (const AnimationEvent& e : s.events)
      if (inWindow(e.time)) events.push_back(&e);
    return;
  }
  // Loop k plays clip times [k * length, (k + 1) * length]; an event at the very end of one loop and
  // one at the start of the next share an instant and come in that order, unless the state is left at
  // that instant: the next loop then never starts.
  // A step that spans countless loops (a huge speed, a long frame) raises the events of its last loops
  // only, within kMaxEventsPerStep: the ones before would all fire in the same frame to no purpose.
  if (!std::isfinite(from) || !std::isfinite(to)) return;
  const double lastLoop = std::floor(to / length);
  const double loopsWithEvents = std::max<double>(1.0, static_cast<double>(kMaxEventsPerStep / s.events.size()));
  const double firstLoop = std::max({0.0, std::floor(from / length) - 1, lastLoop - loopsWithEvents});
  for (double k = firstLoop; k <= lastLoop; ++k)
    for (const AnimationEvent& e : s.events) {
      const double at = k * length + e.time;
      if (leaving && k > 0 && e.time == 0 && at == to) continue;
      if (inWindow(at)) events.push_back(&e);
    }
}

void AnimatorStateMachine::Take(const AnimatorTransition& t, AnimatorTransitionListener& listener) {
  listener.OnTransition(*this, t);
  for (const AnimatorCondition& c : t.conditions)
    if (controller_->parameters[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Trigger)
      Value(c.parameter).flag = false;
  state_ = t.destination;
  time_ = 0;
  entered_ = true;
  fadeElapsed_ = 0;
  fadeDuration_ = t.duration;
}

void AnimatorStateMachine::AdvanceCrossFade(double seconds) {
  if (fadeDuration_ <= 0) return;
  fadeElapsed_ += static_cast<float>(seconds);
  if (fadeElapsed_ >= fadeDuration_) fadeElapsed_ = fadeDuration_ = 0;
}

void AnimatorStateMachine::Advance(float seconds, std::vector<const AnimationEvent*>& events,
                                   AnimatorTransitionListener& listener) {
  if (!controller_ || !(seconds > 0)) return;
  if (const AnimatorTransition* t = DueWithoutExitTime()) Take(*t, listener);
  double remaining = seconds;
  for (int taken = 0;; ++taken) {
    const AnimatorState& s = State();
    const double from = time_;
    const double to = time_ + remaining * s.speed;
    const AnimatorTransition* exit = nullptr;
    double at = 0;
    if (taken < kMaxTransitionsPerStep)
      for (const AnimatorTransition& t : s.transitions) {
        double point;
        if (t.hasExitTime && ConditionsHold(t) && ExitPoint(t, from, to, point) && (!exit || point < at)) {
          exit = &t;
          at = point;
        }
      }
    if (!exit) {
      CollectEvents(from, to, false, events);
      time_ = to;
      entered_ = false;
      AdvanceCrossFade(remaining);
      return;
    }
    CollectEvents(from, at, true, events);
    time_ = at;
    entered_ = false;
    const double used = s.speed > 0 ? (at - from) / s.speed : 0;
    AdvanceCrossFade(used);
    remaining = std::max(0.0, remaining - used);
    Take(*exit, listener);
  }
}

}  // namespace engine

#include "engine/animation/animated_targets.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/math/math.h"

namespace engine {

void AnimatedTargets::Bind(GameObject& root, const AnimatorController& controller, bool report) {
  tracks_.resize(controller.tracks.size());
  for (size_t i = 0; i < controller.tracks.size(); ++i) {
    const AnimatedTrack& track = controller.tracks[i];
    Track& bound = tracks_[i];
    bound.property = track.property;
    bound.target.Reset();
    bound.written = false;
    GameObject* object = &root;
    if (!track.path.empty()) {
      Transform* child = root.transform().Find(track.path.c_str());
      object = child ? &child->gameObject() : nullptr;
    }
    if (!object) {
      if (report)
        LogWarning("{}: animation controller \"{}\" drives \"{}\" of \"{}\", but there is no such child", root.Path(),
                   controller.name, track.property->name, track.path);
      continue;
    }
    Object* target = track.property->find(*object);
    if (!target && report)
      LogWarning("{}: animation controller \"{}\" drives \"{}\", but the object has nothing it applies to",
                 object->Path(), controller.name, track.property->name);
    bound.target = target;
  }
  bound_ = true;
}

void AnimatedTargets::Current(Track& track, Object& target, float* values) {
  const AnimatedProperty& property = *track.property;
  if (track.written) {
    // Untouched since the last write: the values written then, not a lossy read of them.
    float now[AnimatedProperty::kMaxChannels] = {};
    const int n = property.stored ? AnimatedProperty::kMaxChannels : property.ChannelCount();
    (property.stored ? property.stored : property.read)(target, now);
    if (std::equal(now, now + n, track.readBack)) {
      std::copy(track.wrote, track.wrote + property.ChannelCount(), values);
      return;
    }
    if (!property.stored) {
      std::copy(now, now + n, values);
      return;
    }
  }
  property.read(target, values);
}

void AnimatedTargets::Write(Track& track, Object& target, const float* values) {
  const AnimatedProperty& property = *track.property;
  property.write(target, values);
  (property.stored ? property.stored : property.read)(target, track.readBack);
  std::copy(values, values + property.ChannelCount(), track.wrote);
  track.written = true;
}

void AnimatedTargets::Apply(const AnimatorStateMachine& machine) {
  const AnimatorState& state = machine.State();
  const float clipTime = machine.ClipTime();
  const bool fading = machine.InCrossFade();
  const float weight = machine.CrossFadeWeight();
  const std::vector<StateCurve>& curves = state.curves;
  // Curves come sorted by track: each property is read once, its driven channels replaced, written once.
  for (size_t i = 0; i < curves.size();) {
    Track& track = tracks_[static_cast<size_t>(curves[i].track)];
    Object* target = track.target.Get();
    float values[AnimatedProperty::kMaxChannels] = {};
    if (target) Current(track, *target, values);
    const int trackIndex = curves[i].track;
    for (; i < curves.size() && curves[i].track == trackIndex; ++i) {
      const StateCurve& c = curves[i];
      const float value = c.curve.Evaluate(clipTime);
      // Neither a switch nor a named choice has anything between its values to fade through.
      const bool blend = fading && !track.property->isSwitch && !track.property->valueOfName;
      values[c.channel] = blend ? Lerp(track.from[c.channel], value, weight) : value;
    }
    if (target) Write(track, *target, values);
  }
}

void AnimatedTargets::OnTransition(const AnimatorStateMachine& machine, const AnimatorTransition& transition) {
  // The pose at the moment of leaving, which may fall mid-frame: a clip that ends in a transition
  // shows its last values even when the next state drives nothing.
  Apply(machine);
  if (transition.duration <= 0) return;
  for (Track& track : tracks_)
    if (Object* target = track.target.Get()) Current(track, *target, track.from);
}

}  // namespace engine

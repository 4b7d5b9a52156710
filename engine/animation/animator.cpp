/*
 * Carries an animator from its controller field through each frame: the states are advanced, the
 * events crossed are called, and the pose is written. Those three steps share firing_ and
 * posePending_, which the first fills and the other two use up, so they must run in that order.
 * Access to the playback goes through Machine(), which first brings it in line with the controller
 * field. Deactivating or swapping the controller resets the playback, unbinds the targets and
 * empties the event list together, since all three refer to the controller being played.
 */
#include "engine/animation/animator.h"

#include "engine/core/context.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/transform.h"

namespace engine {

std::vector<Animator*>& Animator::Created() {
  static InContext<std::vector<Animator*>> animators;
  return animators();
}

bool& Animator::Stepping() {
  static InContext<bool> stepping{false};
  return stepping();
}

void Animator::OnCreate() {
  // Appending keeps the list in creation order, which the system's passes follow.
  Created().push_back(this);
  // Room for more events than one step of any authored clip fires, so firing never allocates.
  firing_.reserve(8);
  Machine();
}

void Animator::OnDeactivate() {
  // Switched off by an event of this frame: the clip still shows where it stopped, as when it ends.
  if (posePending_) ApplyPose();
  // The pose above has to be written first: Reset discards the clip time it is read from.
  // Unbinding makes the next step look the targets up again, so children changed in the meantime
  // are found.
  machine_.Reset(controller_.get());
  targets_.Unbind();
  firing_.clear();
}

void Animator::OnDestroy() {
  std::vector<Animator*>& animators = Created();
  // A pass holds indices into this list and a count taken at its start. Erasing slot 1 of 4 in
  // mid-pass would move slot 2 into its place, and the pass, going on at 2, would skip that
  // animator. A null keeps the places until the passes end.
  if (Stepping()) std::replace(animators.begin(), animators.end(), this, static_cast<Animator*>(nullptr));
  else std::erase(animators, this);
}

void Animator::SetController(AnimatorControllerHandle controller) {
  controller_ = std::move(controller);
  machine_.Reset(controller_.get());
  targets_.Unbind();
  // The gathered events point into the controller that held them, so they go with it. An emptied
  // list also ends a FireEvents loop that is under way, when an event made the swap.
  firing_.clear();
  posePending_ = false;
  // Names unknown to the previous controller may warn again for the new one.
  reported_.clear();
  reportedTargets_ = false;
}

const AnimatorStateMachine& Animator::Machine() const {
  // Compares addresses, so a field set directly is noticed at the next access, and the playback
  // then starts over. The member is mutable so that the getters can do this too.
  if (machine_.Controller() != controller_.get()) machine_.Reset(controller_.get());
  return machine_;
}

AnimatorStateMachine& Animator::Machine() {
  static_cast<const Animator&>(*this).Machine();
  return machine_;
}

bool Animator::FirstReport(char kind, std::string_view name, std::string_view path) const {
  // Kept as kind, name, a separator that no name holds, then the path: compared without building it.
  for (const std::string& r : reported_) {
    const std::string_view seen(r);
    // For kind 'e', name "Hit" and path "A/B" the entry has 3 + 3 + 2 = 8 characters: the kind at
    // 0, the name from 1, the separator at 4, the path from 5. The size is tested first, which
    // keeps the later positions in range.
    if (seen.size() == name.size() + path.size() + 2 && seen[0] == kind && seen.substr(1, name.size()) == name &&
        seen[1 + name.size()] == '\0' && seen.substr(2 + name.size()) == path)
      return false;
  }
  std::string entry(1, kind);
  entry.append(name).push_back('\0');
  entry.append(path);
  reported_.push_back(std::move(entry));
  return true;
}

// Null tells the caller to change nothing, or to return zero or false. A missing name and a wrong
// type share the kind 'p', so a name warns once whichever call or fault comes first.
AnimatorParameterValue* Animator::Parameter(std::string_view name, AnimatorParameterType type, const char* call) const {
  // Brings the playback up to date before an index found in the controller is used on its values.
  Machine();
  const int index = controller_ ? controller_->FindParameter(name) : -1;
  if (index < 0) {
    if (FirstReport('p', name)) {
      if (controller_)
        LogWarning("{}: Animator.{}(\"{}\"): controller \"{}\" has no such parameter", gameObject().Path(), call, name,
                   controller_->name);
      else
        LogWarning("{}: Animator.{}(\"{}\"): no controller is playing", gameObject().Path(), call, name);
    }
    return nullptr;
  }
  const AnimatorParameterType actual = controller_->parameters[static_cast<size_t>(index)].type;
  if (actual != type) {
    if (FirstReport('p', name))
      LogWarning("{}: Animator.{}(\"{}\"): the parameter is {} {}, not {} {}", gameObject().Path(), call, name,
                 actual == AnimatorParameterType::Int ? "an" : "a", ToString(actual),
                 type == AnimatorParameterType::Int ? "an" : "a", ToString(type));
    return nullptr;
  }
  return &machine_.Value(index);
}

void Animator::SetFloat(std::string_view name, float value) {
  if (AnimatorParameterValue* p = Parameter(name, AnimatorParameterType::Float, "SetFloat")) p->number = value;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (AnimatorParameterValue* p = Parameter(name, AnimatorParameterType::Int, "SetInteger")) p->integer = value;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (AnimatorParameterValue* p = Parameter(name, AnimatorParameterType::Bool, "SetBool")) p->flag = value;
}
Event<const Animator&, std::string_view>& Animator::AnyTriggerSet() {
  static InContext<Event<const Animator&, std::string_view>> event;
  return event();
}
Event<const GameObject&, std::string_view>& Animator::AnyEventFired() {
  static InContext<Event<const GameObject&, std::string_view>> event;
  return event();
}

void Animator::SetTrigger(std::string_view name) {
  AnimatorParameterValue* p = Parameter(name, AnimatorParameterType::Trigger, "SetTrigger");
  if (!p) return;
  p->flag = true;
  // Raised after the flag is set, so a listener that asks finds the trigger set; also raised when
  // it was set already.
  AnyTriggerSet().Raise(*this, name);
}
void Animator::ResetTrigger(std::string_view name) {
  if (AnimatorParameterValue* p = Parameter(name, AnimatorParameterType::Trigger, "ResetTrigger")) p->flag = false;
}
float Animator::GetFloat(std::string_view name) const {
  const AnimatorParameterValue* p = Parameter(name, AnimatorParameterType::Float, "GetFloat");
  // There is no conversion between types: an Int parameter holding 3 reads as 0 here, with a
  // warning.
  return p ? p->number : 0.0f;
}
int Animator::GetInteger(std::string_view name) const {
  const AnimatorParameterValue* p = Parameter(name, AnimatorParameterType::Int, "GetInteger");
  return p ? p->integer : 0;
}
bool Animator::GetBool(std::string_view name) const {
  const AnimatorParameterValue* p = Parameter(name, AnimatorParameterType::Bool, "GetBool");
  return p && p->flag;
}
bool Animator::IsTriggerSet(std::string_view name) const {
  const AnimatorParameterValue* p = Parameter(name, AnimatorParameterType::Trigger, "IsTriggerSet");
  return p && p->flag;
}

const std::string& Animator::CurrentStateName() const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string none;
  const AnimatorStateMachine& machine = Machine();
  return machine.StateIndex() < 0 ? none : machine.State().name;
}

float Animator::NormalizedTime() const {
  const AnimatorStateMachine& machine = Machine();
  return machine.StateIndex() < 0 ? 0.0f : machine.NormalizedTime();
}

bool Animator::IsInTransition() const { return Machine().InCrossFade(); }

void Animator::Play(std::string_view state) {
  AnimatorStateMachine& machine = Machine();
  const int index = controller_ ? controller_->FindState(state) : -1;
  if (index < 0) {
    if (FirstReport('s', state))
      LogWarning("{}: Animator.Play(\"{}\"): {}", gameObject().Path(), state,
                 controller_ ? "controller \"" + controller_->name + "\" has no such state" : "no controller is playing");
    return;
  }
  machine.Play(index);
}

void Animator::StepStates(float seconds) {
  // Written as a negation so that a NaN stops here too. With no time to advance, no pose becomes
  // pending, and what game code wrote to the properties stands.
  if (!controller_ || !(seconds > 0)) return;
  AnimatorStateMachine& machine = Machine();
  // Binding waits for the first step and must precede Advance, which hands the targets each
  // transition it takes.
  if (!targets_.IsBound()) {
    targets_.Bind(gameObject(), *controller_, !reportedTargets_);
    reportedTargets_ = true;
  }
  firing_.clear();
  machine.Advance(seconds, firing_, targets_);
  posePending_ = true;
}

void Animator::FireEvents() {
  if (firing_.empty() || !controller_) return;
  // An event may swap the controller (clearing the list) or deactivate or destroy the object; the
  // controller stays alive for the event being called.
  const AnimatorControllerHandle playing = controller_;
  const Ref<Animator> self(this);
  // The size is read again each turn because an event can clear the list.
  for (size_t i = 0; i < firing_.size(); ++i) {
    FireEvent(*firing_[i], *playing);
    // The reference is tested first: once the animator is destroyed, its members, gameObject()
    // included, must not be touched.
    if (!self || !gameObject().ActiveInHierarchy()) return;
  }
  firing_.clear();
}

void Animator::ApplyPose() {
  if (!posePending_) return;
  // Cleared so that one step is written at most once, whether by the system's pass or by a
  // deactivation before it.
  posePending_ = false;
  if (controller_ && targets_.IsBound()) targets_.Apply(Machine());
}

namespace {
// The object an event's path leads to from `from`: child names, ".." for the parent; null if none.
GameObject* EventReceiver(GameObject& from, std::string_view path) {
  Transform* at = &from.transform();
  while (at && !path.empty()) {
    // "../Stars/Star1" is taken as "..", then "Stars", then "Star1". A trailing slash leaves an
    // empty rest and ends the walk. Among children of the same name the first is taken.
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (step == "..") {
      at = at->Parent();
      continue;
    }
    Transform* next = nullptr;
    for (Transform* child : at->Children())
      if (child->gameObject().name == step) {
        next = child;
        break;
      }
    at = next;
  }
  return at ? &at->gameObject() : nullptr;
}
}  // namespace

void Animator::FireEvent(const AnimationEvent& event, const AnimatorController& controller) {
  GameObject* receiver = event.path.empty() ? &gameObject() : EventReceiver(gameObject(), event.path);
  if (!receiver) {
    if (FirstReport('e', event.operation, event.path))
      LogError("{}: animation event \"{}\" of controller \"{}\": there is no object \"{}\" from here", gameObject().Path(),
               event.operation, controller.name, event.path);
    return;
  }
  GameObject& object = *receiver;
  // Raised before the components are searched, so observers also hear of an operation that none of
  // them offers.
  AnyEventFired().Raise(object, event.operation);
  bool offered = false;
  // By index: an operation may add components to the object.
  for (size_t c = 0; c < object.Components().size(); ++c) {
    Component& component = *object.Components()[c];
    const TypeInfo* type = TypeRegistry::Global().TypeOf(component);
    const OperationInfo* op = type ? type->FindOperation(event.operation) : nullptr;
    // A component of an unregistered type, or without the operation, is passed over; the search
    // goes on after a match, so several components can answer one event.
    if (!op) continue;
    offered = true;
    op->call(&component, event.arg);
  }
  if (!offered && FirstReport('e', event.operation, event.path))
    LogError("{}: animation event \"{}\" of controller \"{}\": no component of the object offers it", object.Path(),
             event.operation, controller.name);
}

}  // namespace engine

#include "engine/animation/register.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller_field.h"
#include "engine/core/bounded_field.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"

namespace engine {

namespace {
// An operation taking a name, as editor-bound callbacks pass it.
std::function<void(Animator&, const OperationArg&)> ByName(const char* operation, void (Animator::*call)(std::string_view)) {
  return [operation, call](Animator& animator, const OperationArg& arg) {
    std::string name;
    if (!ArgTo(arg, name)) {
      LogError("{}: Animator.{}: expected a name, got {}", animator.gameObject().Path(), operation, ArgToText(arg));
      return;
    }
    (animator.*call)(name);
  };
}
}  // namespace

void RegisterAnimationTypes(TypeRegistry& registry) {
  // Beyond this an animator would skip whole loops of its clips every frame.
  static const BoundedFloatCodec speed(FloatLimit{0, true}, FloatLimit{100, true});
  registry.Component<Animator>("Animator")
      .Field("Controller", &Animator::controller_)
      .Field("Speed", &Animator::speed, {.codec = &speed})
      .Field("UpdateMode", &Animator::updateMode)
      .Operation("SetTrigger", ByName("SetTrigger", &Animator::SetTrigger))
      .Operation("ResetTrigger", ByName("ResetTrigger", &Animator::ResetTrigger))
      .Operation("Play", ByName("Play", &Animator::Play));
}

}  // namespace engine

#pragma once
// Registers the animation library's component with the type registry: Animator with its fields
// "Controller" (a controller's name, see animator_controller_field.h), "Speed" and "UpdateMode"
// ("Scaled" / "Unscaled"), and the operations "SetTrigger", "ResetTrigger" and "Play" (each taking a
// name), so editor-bound callbacks such as a button's click can drive an animator.
namespace engine {

class TypeRegistry;

void RegisterAnimationTypes(TypeRegistry& registry);

}  // namespace engine

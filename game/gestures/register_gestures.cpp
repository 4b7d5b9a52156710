/*
 * Makes GestureManager known to the type registry by name, with no fields listed.
 */
#include "game/gestures/register_gestures.h"

#include "engine/core/reflection.h"
#include "game/gestures/gesture_manager.h"

namespace game {

void RegisterGestureTypes(engine::TypeRegistry& registry) { registry.Component<GestureManager>("GestureManager"); }

}  // namespace game

#pragma once
// Registers the gesture manager for content, once at start-up, after the game core's.
namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterGestureTypes(engine::TypeRegistry& registry);

}  // namespace game

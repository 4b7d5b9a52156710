#pragma once
// Registers the game core's authored types with the reflection registry, once at start-up, after the
// engine's: the GameManager and GameSettings components, the ParticleEffect component, and the
// GestureSettings and MinMaxFloat records.
namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterCoreTypes(engine::TypeRegistry& registry);

}  // namespace game

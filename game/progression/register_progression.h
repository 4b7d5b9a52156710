#pragma once
// Registers progression's authored types with the reflection registry, once at start-up.
namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterProgressionTypes(engine::TypeRegistry& registry);

}  // namespace game

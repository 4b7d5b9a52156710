#pragma once
// Registers the items, potions and the item manager with the reflection registry, once at start-up.
namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterItemTypes(engine::TypeRegistry& registry);

}  // namespace game

#pragma once
// Registers the battle tally and the statistics manager with the reflection registry, once at
// start-up.
namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterPlayerTypes(engine::TypeRegistry& registry);

}  // namespace game

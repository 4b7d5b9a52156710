#pragma once
// Registers the quests screen and its rows with the reflection registry, once at start-up.
namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterQuestsScreenTypes(engine::TypeRegistry& registry);

}  // namespace game

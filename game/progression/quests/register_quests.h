#pragma once
// Registers the continuous quests, their steps and their manager with the reflection registry, once
// at start-up. The mission quests are made in code from a mission's definition and register nothing.
namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterQuestTypes(engine::TypeRegistry& registry);

}  // namespace game

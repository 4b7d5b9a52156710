#pragma once
// Registers the daily gift's button and box with the reflection registry, once at start-up.
namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterDailyGiftTypes(engine::TypeRegistry& registry);

}  // namespace game

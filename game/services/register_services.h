#pragma once
// Registers the game services' authored types (AudioManager and its AudioClipData record) with the
// reflection registry, once at start-up, after the engine's audio and effect types.
namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterServicesTypes(engine::TypeRegistry& registry);

}  // namespace game

#pragma once
namespace engine {
class TypeRegistry;
}

namespace game {

// The mission list and its manager, with their authored fields.
void RegisterMissionsTypes(engine::TypeRegistry& registry);

}  // namespace game

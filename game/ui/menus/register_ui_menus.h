#pragma once
namespace engine {
class TypeRegistry;
}

namespace game {

// The menus' components with their authored fields and the operations their buttons and animations
// call.
void RegisterUiMenusTypes(engine::TypeRegistry& registry);

}  // namespace game

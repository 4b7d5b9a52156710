#pragma once
// Registers the battlefield's authored types with the reflection registry, once at start-up, after
// the game core's: the Killable family (invaders, Guards, the King) with their records, the mover,
// way-points and spawn points, the animation-event relay, and the battlefield's managers.
namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterBattlefieldTypes(engine::TypeRegistry& registry);

}  // namespace game

#pragma once
// Registers every spell kind with the reflection registry, once at start-up, after the spells' own
// types: the spell classes a spell entity's ranks name, with their statistics, and the effects they
// spawn (the falling star, fireballs, the gun battery and its bullets, the light ray and divine light,
// the lightning bolt and its lines).
namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterSpellEffectTypes(engine::TypeRegistry& registry);

}  // namespace game

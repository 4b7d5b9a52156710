#pragma once
// Registers the spells' authored types, once at start-up, after the game core's and the audio's: the
// spell entity (a data asset of the folder "Spells"), the rank record's base class Spell, the
// catalogue, the controller and the HUD slot's base. Every spell class registers after this, with
// RegisterSpellClass (spell_class_builder.h).
namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterSpellTypes(engine::TypeRegistry& registry);

}  // namespace game

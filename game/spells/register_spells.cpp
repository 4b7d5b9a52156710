/*
 * Registers the base spell record, the spell entity asset and the components that hold, control
 * and show spells. The record comes first, as the entity's Levels are made of such records and the
 * spell classes registered later build on it.
 */
#include "game/spells/register_spells.h"

#include "engine/audio/audio_clip_field.h"
#include "engine/core/reflection.h"
#include "engine/ui/sprite_catalogue.h"
#include "engine/ui/text_table.h"
#include "game/spells/spell_class_builder.h"
#include "game/spells/spell_collection.h"
#include "game/spells/spell_entity.h"
#include "game/spells/spell_slot.h"
#include "game/spells/spells_controller.h"

namespace game {

namespace {
const engine::SpriteNameCodec kSpriteName;
}  // namespace

void RegisterSpellTypes(engine::TypeRegistry& registry) {
  // A static local: built on the first call and kept afterwards, since the fields below hold its
  // address.
  static const engine::TextOfKeyCodec textOfKey;
  // Load and SpellEntityKey are left out because the game sets them while running.
  RegisterSpellClass<Spell>(registry, "Spell")
      .Stat("Cooldown", &Spell::Cooldown, {"Cooldown", "{0}s"})
      .Field("Price", &Spell::Price)
      .Field("SoundsFX", &Spell::SoundsFX);
  // The required fields are those the catalogue relies on to group, save, rank and log a spell.
  registry.Asset<SpellEntity>("SpellEntity")
      .Field("Icon", &SpellEntity::Icon, {.codec = &kSpriteName})
      .Field("Name", &SpellEntity::Name, {.required = true})
      .Field("Description", &SpellEntity::Description, {.codec = &textOfKey})
      .Field("HasTutorial", &SpellEntity::HasTutorial)
      .Field("Tutorial", &SpellEntity::Tutorial, {.codec = &textOfKey})
      .Field("Key", &SpellEntity::Key, {.required = true})
      .Field("MinLevelPlayer", &SpellEntity::MinLevelPlayer)
      .Field("Levels", &SpellEntity::Levels, {.required = true})
      .Field("CollectionIndex", &SpellEntity::CollectionIndex, {.required = true});
  registry.Component<SpellCollection>("SpellCollection").Field("DefaultEntities", &SpellCollection::DefaultEntities);
  registry.Component<SpellsController>("SpellsController");
  registry.Component<SpellSlot>("SpellSlot").Field("SpellCollectionIndex", &SpellSlot::SpellCollectionIndex);
}

}  // namespace game

/*
 * Loads the spell entities and stops at the first repeated Key.
 */
#include "game/spells/spell_catalogue_check.h"

#include <map>

#include "engine/core/content_error.h"
#include "game/spells/spell_entity.h"

namespace game {

void CheckSpellEntities(const engine::ContentLibrary& content) {
  std::vector<SpellEntity*> spells;
  content.LoadAll("Spells", spells);
  std::map<std::string, const SpellEntity*> byKey;
  for (const SpellEntity* se : spells) {
    // emplace keeps the earlier entry and returns it, so the error can name both entities: the
    // latecomer and the holder of the Key.
    auto [it, added] = byKey.emplace(se->Key, se);
    if (!added)
      throw engine::ContentError("content/assets/Spells", se->folder + "/" + se->name, "SpellEntity.Key",
                                 "\"" + se->Key + "\" is already the key of " + it->second->folder + "/" + it->second->name);
  }
}

}  // namespace game

/*
 * Looks up a spell's rank records and checks an asset's authored values, throwing a field error at
 * the first value that breaks a rule.
 */
#include "game/spells/spell_entity.h"

#include <fmt/format.h>

namespace game {

// Ranks count from 1 and records from 0, so rank 2 reads Levels[1]. Rank 0, which means not owned,
// gives null.
Spell* SpellEntity::Rank(int rank) const {
  if (rank < 1 || rank > static_cast<int>(Levels.size())) return nullptr;
  return Levels[rank - 1].get();
}

void SpellEntity::Validate() const {
  using engine::FieldError;
  if (Key.empty()) throw FieldError("SpellEntity.Key: missing; every spell needs a unique key");
  if (Levels.size() != kRanks)
    throw FieldError(fmt::format("SpellEntity.Levels: expected {} rank records, got {}", kRanks, Levels.size()));
  if (CollectionIndex < 0 || CollectionIndex >= kCollections)
    throw FieldError(fmt::format("SpellEntity.CollectionIndex: expected 0 to {}, got {}", kCollections - 1, CollectionIndex));
  if (MinLevelPlayer < 1) throw FieldError(fmt::format("SpellEntity.MinLevelPlayer: expected at least 1, got {}", MinLevelPlayer));
  for (size_t i = 0; i < Levels.size(); ++i) {
    if (Levels[i]->Price < 0)
      throw FieldError(fmt::format("SpellEntity.Levels[{}].Price: expected at least 0, got {}", i, Levels[i]->Price));
    // The negated test also rejects NaN, which a plain "less than 0" would let through.
    if (!(Levels[i]->Cooldown >= 0))
      throw FieldError(fmt::format("SpellEntity.Levels[{}].Cooldown: expected at least 0, got {}", i, Levels[i]->Cooldown));
  }
}

}  // namespace game

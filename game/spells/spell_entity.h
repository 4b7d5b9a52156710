#pragma once
// A spell the player can own: a data asset in the folder "Spells", with what the spell book shows of
// it, the player level it needs, the gesture collection that casts it, and one record per rank
// (Levels[0] is rank 1, Levels[1] rank 2, Levels[2] rank 3), each of the entity's own spell class.
#include <cstdint>
#include <string>

#include "engine/core/data_asset.h"
#include "engine/core/record_list.h"
#include "game/spells/spell.h"

namespace game {

class SpellEntity : public engine::DataAsset {
 public:
  static constexpr int kRanks = 3;
  // Collection indexes run from 0 to this less one (the spell controller's five gesture groups).
  static constexpr int kCollections = 5;

  std::string Icon;  // sprite name, on the HUD's slot and in the spell book
  std::string Name;
  std::string Description;
  bool HasTutorial = false;
  std::string Tutorial;
  // The spell's identity in the saved state ("SpellRank_{Key}", "ActiveSpellKey_{n}"); unique.
  std::string Key;
  int32_t MinLevelPlayer = 1;
  engine::RecordList<Spell> Levels;
  int32_t CollectionIndex = 0;

  // The record of a rank from 1 to 3; null for any other rank.
  Spell* Rank(int rank) const;

  // A Key, exactly three rank records, a collection index from 0 to 4, a level from 1, and no
  // negative price or cooldown.
  void Validate() const override;
};

}  // namespace game

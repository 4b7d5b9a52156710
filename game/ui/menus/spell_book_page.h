#pragma once
// One page of the spell book: the spells of one collection, rebuilt each time the page comes to life,
// ordered by the player level they need (catalogue order among equals), with a "Level {0}" heading
// before the first spell of each level above 1. A row is named after its spell's Key, a heading
// "Level<n>", so each has a path of its own. Only the shown page is active (the book's animator
// switches them), so each row's badges are refreshed as it is made.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/spells/spell_entity.h"

namespace game {

class UiSpellPage : public engine::Component {
 public:
  // ---- authored ------------------------------------------------------------------------------------
  engine::Ref<engine::GameObject> UiSpellPageRowPrefabs;                // a UiSpellPageRow
  engine::Ref<engine::GameObject> UiSpellPageRowLevelSeparatorPrefabs;  // holds a Text
  int CollectionIndex = 0;
  engine::Ref<engine::GameObject> Content;  // rows and headings go here

  void RefreshContent(const std::vector<SpellEntity*>& collection);
  void OnActivate() override;
};

}  // namespace game

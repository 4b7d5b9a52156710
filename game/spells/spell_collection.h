#pragma once
// ===== Spells: the catalogue =====================================================================
// SpellCollection knows every spell the player can own (the spell entities of the folder "Spells"),
// groups them by collection index, keeps the active spell of each collection (the one its gesture
// casts), grants the default spells, and answers the spell book's questions: which rank the player
// owns, and whether a spell can be bought or upgraded.
//
// Owns: Collections and ActiveEntities, built once per catalogue object at its first use (Instance).
// May call: the saved state (ranks "SpellRank_{Key}", active keys "ActiveSpellKey_{index}") and the
// player's level and gold (PlayerMeans).
// Must not: spend gold or change a rank by itself (the spell book buys; the catalogue only answers).
// Main thread only.
// =================================================================================================
#include <map>
#include <optional>
#include <vector>

#include "engine/core/context.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/spells/player_means.h"
#include "game/spells/spell_entity.h"

namespace game {

class SpellCollection : public engine::Component {
 public:
  // ---- authored ------------------------------------------------------------------------------------
  // Entry i is the default spell of collection i; granting stops at the first empty entry.
  std::vector<engine::Ref<SpellEntity>> DefaultEntities;

  // ---- built at first use --------------------------------------------------------------------------
  std::map<int, std::vector<SpellEntity*>> Collections;
  std::map<int, SpellEntity*> ActiveEntities;

  // The registered catalogue, or the first one of the running world, initialised at its first use.
  // Null when the scene has none.
  static SpellCollection* Instance();

  // The spells of a collection, in load order; null for a collection no spell uses.
  const std::vector<SpellEntity*>* GetCollectionByIndex(int index) const;
  // The active spell of a collection, or null.
  SpellEntity* GetActiveByCollectionIndex(int index) const;
  // Saves se's Key as its collection's active spell, then makes it the collection's entry.
  void SetActive(SpellEntity& se);

  // The saved rank; 0 means not owned.
  static int GetRankBySpell(const SpellEntity& se);
  static void SetRankSpell(const SpellEntity& se, int rank);

  // Not owned yet, level at least MinLevelPlayer, gold at least the first rank's price.
  static bool PlayerCanUnlockSpell(const SpellEntity& se, const PlayerMeans& player);
  bool PlayerCanUnlockSpell(const SpellEntity& se) const;
  // Some spell of the collection (of any, without an index) can be unlocked.
  bool PlayerCanUnlockSpell(std::optional<int> collectionIndex = std::nullopt) const;
  // Owned at rank 1 or 2, level at least MinLevelPlayer, gold at least the next rank's price.
  static bool PlayerCanUpgradeSpell(const SpellEntity& se, const PlayerMeans& player);
  bool PlayerCanUpgradeSpell(const SpellEntity& se) const;
  bool PlayerCanUpgradeSpell(std::optional<int> collectionIndex = std::nullopt) const;

  void OnDestroy() override;

 private:
  void Init();
  template <typename Test>
  bool AnyIn(std::optional<int> collectionIndex, Test test) const;

  static inline engine::InContext<engine::Ref<SpellCollection>> instance;
};

}  // namespace game

/*
 * Keeps the catalogue of spells, grouped by collection index, with one active spell for each
 * group. Init rebuilds it from content and from the saved choices and ranks, filling gaps from
 * DefaultEntities. Ranks and active keys live in the saved preferences, while the tests for buying
 * and upgrading combine the saved rank with the player's level and gold.
 */
#include "game/spells/spell_collection.h"

#include <algorithm>

#include "engine/core/content_library.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/saved_state/vell_player_prefs.h"

namespace game {

// Finds the catalogue in the current world on first use and initialises it. The instance is stored
// before Init, so a nested call returns it at once; if none is found, the next call searches
// again.
SpellCollection* SpellCollection::Instance() {
  if (SpellCollection* live = instance().Get()) return live;
  engine::World* world = engine::World::Current();
  SpellCollection* found = world ? world->FindFirst<SpellCollection>() : nullptr;
  instance() = found;
  if (found) found->Init();
  return found;
}

void SpellCollection::Init() {
  Collections.clear();
  ActiveEntities.clear();
  std::vector<SpellEntity*> loaded;
  if (engine::ContentLibrary* content = engine::ContentLibrary::Current()) content->LoadAll("Spells", loaded);

  std::vector<int> order;  // collection indexes in order of first appearance
  for (SpellEntity* se : loaded) {
    if (!Collections.contains(se->CollectionIndex)) order.push_back(se->CollectionIndex);
    Collections[se->CollectionIndex].push_back(se);
  }
  for (int c : order) {
    const std::vector<SpellEntity*>& group = Collections[c];
    std::string saved = VellPlayerPrefs::GetActiveSpellKey(c);
    auto match = std::find_if(group.begin(), group.end(), [&](SpellEntity* se) { return se->Key == saved; });
    // A saved key that matches no spell of the group counts as no choice. The default then takes
    // over, and SetActive saves it; without a default the entry stays null.
    ActiveEntities[c] = match == group.end() ? nullptr : *match;
    if (!ActiveEntities[c] && c < static_cast<int>(DefaultEntities.size()))
      if (SpellEntity* fallback = DefaultEntities[c].Get()) SetActive(*fallback);
    SpellEntity* active = ActiveEntities[c];
    engine::Log("Active spell {}:{}", c, active ? active->Name : "");
  }
  // Gives each rank its owner's Key, under which SpellBasic reports its kills.
  for (SpellEntity* se : loaded)
    for (const auto& rank : se->Levels) rank->SpellEntityKey = se->Key;
  for (const engine::Ref<SpellEntity>& entry : DefaultEntities) {
    SpellEntity* se = entry.Get();
    if (!se) break;
    // Grants rank 1 to a default spell not yet owned; a higher saved rank is kept.
    if (GetRankBySpell(*se) <= 0) SetRankSpell(*se, 1);
  }
}

// The pointer leads into Collections, so it must not be kept across another Init.
const std::vector<SpellEntity*>* SpellCollection::GetCollectionByIndex(int index) const {
  auto it = Collections.find(index);
  return it == Collections.end() ? nullptr : &it->second;
}

SpellEntity* SpellCollection::GetActiveByCollectionIndex(int index) const {
  auto it = ActiveEntities.find(index);
  return it == ActiveEntities.end() ? nullptr : it->second;
}

void SpellCollection::SetActive(SpellEntity& se) {
  VellPlayerPrefs::SetActiveSpellKey(se.CollectionIndex, se.Key);
  ActiveEntities[se.CollectionIndex] = &se;
}

int SpellCollection::GetRankBySpell(const SpellEntity& se) { return VellPlayerPrefs::GetSpellRank(se.Key); }
void SpellCollection::SetRankSpell(const SpellEntity& se, int rank) { VellPlayerPrefs::SetSpellRank(se.Key, rank); }

// Rank 0 means not owned. Level and price are inclusive: 100 gold buys a spell priced 100.
bool SpellCollection::PlayerCanUnlockSpell(const SpellEntity& se, const PlayerMeans& player) {
  const Spell* first = se.Rank(1);
  return GetRankBySpell(se) == 0 && player.level >= se.MinLevelPlayer && first && player.gold >= first->Price;
}

bool SpellCollection::PlayerCanUpgradeSpell(const SpellEntity& se, const PlayerMeans& player) {
  int rank = GetRankBySpell(se);
  // Rank 0 is bought by unlocking and rank 3 is the last. From rank 1 the price is that of
  // Rank(2).
  if (rank != 1 && rank != 2) return false;
  const Spell* next = se.Rank(rank + 1);
  return player.level >= se.MinLevelPlayer && next && player.gold >= next->Price;
}

bool SpellCollection::PlayerCanUnlockSpell(const SpellEntity& se) const {
  return PlayerCanUnlockSpell(se, PlayerMeans::Current());
}
bool SpellCollection::PlayerCanUpgradeSpell(const SpellEntity& se) const {
  return PlayerCanUpgradeSpell(se, PlayerMeans::Current());
}

// Reads the player once, so all spells are judged against the same level and gold. No index means
// all collections.
template <typename Test>
bool SpellCollection::AnyIn(std::optional<int> collectionIndex, Test test) const {
  PlayerMeans player = PlayerMeans::Current();
  for (const auto& [index, group] : Collections) {
    if (collectionIndex && *collectionIndex != index) continue;
    for (const SpellEntity* se : group)
      if (test(*se, player)) return true;
  }
  return false;
}

bool SpellCollection::PlayerCanUnlockSpell(std::optional<int> collectionIndex) const {
  return AnyIn(collectionIndex, [](const SpellEntity& se, const PlayerMeans& p) { return PlayerCanUnlockSpell(se, p); });
}
bool SpellCollection::PlayerCanUpgradeSpell(std::optional<int> collectionIndex) const {
  return AnyIn(collectionIndex, [](const SpellEntity& se, const PlayerMeans& p) { return PlayerCanUpgradeSpell(se, p); });
}

void SpellCollection::OnDestroy() {
  // Destroying another copy leaves the current instance in place.
  if (instance().Get() == this) instance().Reset();
}

}  // namespace game

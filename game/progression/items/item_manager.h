#pragma once
// ===== Gold, items and potions ====================================================================
// ItemManager keeps the player's possessions in the saved state: the gold balance ("Item_GOLD") and
// how many of each catalogue item the player owns ("Item_{name}"). It announces every change of the
// gold balance, and drinks the potions chosen for a battle when the tally asks at that battle's start.
//
// Owns: the catalogue (the authored list, or every item of the "Items" folder when none is set), the
// daily-gift candidates, the items chosen for the next battle (CurrentActiveItems).
// May call: the saved state, the game's random source.
// Must not: refuse a spending (callers check the balance first), or let the balance leave
// [0, 2147483647]. Main thread only.
// ===================================================================================================
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/subscription.h"
#include "game/core/singleton.h"
#include "game/progression/items/item.h"

namespace game {

class ItemManager : public Singleton<ItemManager> {
 public:
  using OnGoldChange = engine::Event<int32_t, int32_t>::Callback;  // (oldValue, newValue)

  // The item name under which gold is saved.
  static constexpr std::string_view KEY_GOLD = "GOLD";

  // ---- authored ------------------------------------------------------------------------------------
  // Sprites shown for experience and gold, by name.
  std::string ExpIcon;
  std::string GoldIcon;

  // ---- state ---------------------------------------------------------------------------------------
  // Chosen for the next battle, at most one potion of each type (the potion screen sees to it). Kept
  // from one battle to the next until the potion screen rebuilds it.
  std::vector<engine::Ref<Item>> CurrentActiveItems;
  // Raised after each change of the balance, with the balances before and after.
  engine::Event<int32_t, int32_t> OnGoldChangeEvent;

  // ---- operations ----------------------------------------------------------------------------------
  // The authored catalogue when set, otherwise every item of the "Items" folder, in content order.
  std::vector<Item*> Items() const;
  int32_t GetGold() const;
  // Balance + goldDiff, kept within [0, 2147483647]; saved, then announced.
  void ChangeGold(int32_t goldDiff);
  // One more of the item, whatever the amount it shows.
  void AddItem(const Item& item);
  // One fewer, when at least one is owned; otherwise nothing.
  void UseItem(const Item& item);
  // A battle starts: one of each chosen item the player still owns is used, and those are returned.
  // A choice with none left stays chosen (the potion screen may be skipped) but gives the battle
  // nothing. Called by the tally at each new game, so the battle's multipliers come from exactly what
  // was drunk, whatever order the new-game subscribers run in.
  std::vector<const Item*> DrinkChosenItems();
  // How many of the item the player owns.
  int32_t GetItemCount(const Item& item) const;
  // The catalogue's potions of that type, in catalogue order.
  std::vector<PotionMultiplierItem*> GetPotionByType(PotionMultiplierType type) const;
  // The first catalogue item of type T with that name; null when there is none.
  template <typename T = Item>
  T* GetItemByName(std::string_view name) const {
    for (Item* item : Items())
      if (auto* t = dynamic_cast<T*>(item); t && item->name == name) return t;
    return nullptr;
  }
  // A daily gift drawn uniformly from the candidates; null when there are none.
  Item* GetRetentionReward() const;

  void OnCreate() override;

 private:
  friend void RegisterItemTypes(engine::TypeRegistry&);

  std::vector<engine::Ref<Item>> items;
  std::vector<engine::Ref<Item>> RetentionRewardItems;
};

}  // namespace game

/*
 * Keeps gold and item counts in the saved preferences rather than in the manager, so every query
 * reads the stored value. Changes read the old amount, work out the new one and write it back,
 * with gold also announced through an event. At each new game the chosen items are used up.
 */
#include "game/progression/items/item_manager.h"

#include <algorithm>
#include <limits>

#include "engine/core/content_library.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/core/game_manager.h"
#include "game/saved_state/vell_player_prefs.h"

namespace game {
namespace {

constexpr const char* kItemsFolder = "Items";
constexpr int64_t kMostGold = std::numeric_limits<int32_t>::max();

int32_t Clamped(int64_t value, int64_t low, int64_t high) { return static_cast<int32_t>(std::clamp(value, low, high)); }

}  // namespace

std::vector<Item*> ItemManager::Items() const {
  std::vector<Item*> out;
  // A filled list replaces the folder entirely: if all its references are gone, the result is
  // empty and the folder is not loaded.
  if (!items.empty()) {
    for (const engine::Ref<Item>& item : items)
      if (Item* i = item.Get()) out.push_back(i);
    return out;
  }
  if (const engine::ContentLibrary* content = engine::ContentLibrary::Current()) content->LoadAll(kItemsFolder, out);
  return out;
}

int32_t ItemManager::GetGold() const { return VellPlayerPrefs::GetItemAmount(KEY_GOLD); }

// A negative difference spends, but the balance stops at zero: 100 gold with a change of -150
// saves 0 and raises (100, 0). A caller that must not undercharge checks the balance first.
void ItemManager::ChangeGold(int32_t goldDiff) {
  const int32_t oldValue = GetGold();
  // Formed in 64 bits: two balances near the top must not wrap round to a debt.
  const int32_t newValue = Clamped(int64_t{oldValue} + goldDiff, 0, kMostGold);
  VellPlayerPrefs::SetItemAmount(KEY_GOLD, newValue);
  // Raised after saving, so a listener calling GetGold sees the new balance; it is raised even
  // when the amount stays the same.
  OnGoldChangeEvent.Raise(oldValue, newValue);
}

void ItemManager::AddItem(const Item& item) {
  engine::Log("{} added", item.name);
  const int32_t owned = VellPlayerPrefs::GetItemAmount(item.name);
  VellPlayerPrefs::SetItemAmount(item.name, Clamped(int64_t{owned} + 1, 0, kMostGold));
}

void ItemManager::UseItem(const Item& item) {
  engine::Log("{} used", item.name);
  const int32_t owned = VellPlayerPrefs::GetItemAmount(item.name);
  // With none owned nothing is written, so the count never drops below zero here.
  if (owned >= 1) VellPlayerPrefs::SetItemAmount(item.name, owned - 1);
}

int32_t ItemManager::GetItemCount(const Item& item) const { return VellPlayerPrefs::GetItemAmount(item.name); }

std::vector<PotionMultiplierItem*> ItemManager::GetPotionByType(PotionMultiplierType type) const {
  std::vector<PotionMultiplierItem*> out;
  for (Item* item : Items())
    if (auto* potion = dynamic_cast<PotionMultiplierItem*>(item); potion && potion->MultiplierType == type)
      out.push_back(potion);
  return out;
}

// Null when the list is empty or the drawn reference is gone, so callers test the result.
Item* ItemManager::GetRetentionReward() const {
  if (RetentionRewardItems.empty()) return nullptr;
  const int count = static_cast<int>(RetentionRewardItems.size());
  return RetentionRewardItems[static_cast<size_t>(engine::Random::Global().Range(0, count))].Get();
}

void ItemManager::OnCreate() {
  Singleton::OnCreate();
  onNewGame_ = GameManager::OnNewGameEvent().Listen([this] { OnNewGame(); });
}

void ItemManager::OnNewGame() {
  // An item chosen twice is used twice; the choice list itself is left as it was.
  for (const engine::Ref<Item>& chosen : CurrentActiveItems)
    if (const Item* item = chosen.Get()) UseItem(*item);
}

}  // namespace game

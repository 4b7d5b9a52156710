/*
 * Turns the simulator's possession flags into saved progress and a choice of potions for the
 * battle. Parsing checks only the form of a value and collects it in a ProgressionSetup.
 * SaveProgressionSetup then needs the loaded content to look names up, and writes gold and items
 * to the player prefs. ChoosePotions comes last, because it needs a live ItemManager, and it
 * relies on the checks made before it.
 */
#include "app/sim/progression_flags.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/core/content_library.h"
#include "engine/core/log.h"
#include "game/progression/items/item_manager.h"
#include "game/saved_state/vell_player_prefs.h"

namespace app {
namespace {

// Held as 64 bits so that it can bound a sum that has outgrown 32 bits.
constexpr int64_t kMostCount = std::numeric_limits<int32_t>::max();

// The whole text must be the number: "12x", "+5", an empty text and a value beyond 32 bits all
// fail, and "-1" parses but falls below `low`.
bool ParseCount(const std::string& text, int32_t low, int32_t& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && out >= low;
}

// Null also when the asset of that name is not an Item.
const game::Item* CatalogueItem(const engine::ContentLibrary& content, const std::string& name) {
  return dynamic_cast<const game::Item*>(content.Asset("Items", name));
}

}  // namespace

const std::vector<FlagDefinition>& ProgressionFlags() {
  static const std::vector<FlagDefinition> flags = {
      {"give", "ITEM=N", "N more of a catalogue item in the save folder before the run (repeatable)"},
      {"gold", "N", "the gold balance in the save folder before the run"},
      {"potion", "ITEM", "an owned potion drunk in the run's battle, one of each type (repeatable)"},
  };
  return flags;
}

bool ParseProgressionFlag(const std::string& name, const std::string& value, ProgressionSetup& setup,
                          std::string& error) {
  if (name == "gold") {
    int32_t gold = 0;
    if (!ParseCount(value, 0, gold)) {
      error = fmt::format("--gold: expected a whole number from 0 to {}, got \"{}\"", kMostCount, value);
      return false;
    }
    setup.gold = gold;
  } else if (name == "give") {
    const size_t eq = value.find('=');
    int32_t count = 0;
    // The name ends at the first '=', so "A=B=3" leaves "B=3" as the count and is refused.
    if (eq == std::string::npos || eq == 0 || !ParseCount(value.substr(eq + 1), 1, count)) {
      error = fmt::format("--give: expected ITEM=N with N a whole number of at least 1, got \"{}\"", value);
      return false;
    }
    setup.gives.emplace_back(value.substr(0, eq), count);
  } else if (name == "potion") {
    if (value.empty()) {
      error = "--potion: expected an item name";
      return false;
    }
    setup.potions.push_back(value);
  }
  return true;
}

bool SaveProgressionSetup(const ProgressionSetup& setup, const engine::ContentLibrary& content, std::string& error) {
  // Names and potion types are checked before the first write, so a misspelt name leaves the save
  // as it was.
  for (const auto& [name, count] : setup.gives)
    if (!CatalogueItem(content, name)) {
      error = fmt::format("--give: no item \"{}\" in the catalogue (content/assets/Items)", name);
      return false;
    }
  std::vector<game::PotionMultiplierType> chosenTypes;
  for (const std::string& name : setup.potions) {
    // The cast passes a null on, so an unknown name and an item that is no potion get the same
    // message.
    const auto* potion = dynamic_cast<const game::PotionMultiplierItem*>(CatalogueItem(content, name));
    if (!potion) {
      error = fmt::format("--potion: no potion \"{}\" in the catalogue (content/assets/Items)", name);
      return false;
    }
    if (std::find(chosenTypes.begin(), chosenTypes.end(), potion->MultiplierType) != chosenTypes.end()) {
      error = fmt::format("--potion: a {} potion is already chosen; one of each type", game::ToString(potion->MultiplierType));
      return false;
    }
    chosenTypes.push_back(potion->MultiplierType);
  }
  if (setup.gold) game::VellPlayerPrefs::SetItemAmount(game::ItemManager::KEY_GOLD, *setup.gold);
  for (const auto& [name, count] : setup.gives) {
    const int64_t owned = game::VellPlayerPrefs::GetItemAmount(name);
    // The sum is made in 64 bits and capped: 2147483000 owned plus 1000 given is stored as
    // 2147483647. A repeated item reads back the amount just written, so its counts add up.
    game::VellPlayerPrefs::SetItemAmount(name, static_cast<int32_t>(std::clamp<int64_t>(owned + count, 0, kMostCount)));
  }
  // The potion screen offers only what the player owns, given just now or in earlier runs.
  for (const std::string& name : setup.potions)
    if (game::VellPlayerPrefs::GetItemAmount(name) < 1) {
      error = fmt::format("--potion: the player owns no \"{}\" (give one with --give {}=1)", name, name);
      return false;
    }
  return true;
}

void ChoosePotions(const ProgressionSetup& setup) {
  if (setup.potions.empty()) return;
  game::ItemManager* items = game::ItemManager::Instance();
  if (!items) {
    engine::LogError("--potion: the scenes hold no ItemManager; the battle is played without potions");
    return;
  }
  // Earlier choices are dropped, so just the potions named by the flags are active.
  items->CurrentActiveItems.clear();
  for (const std::string& name : setup.potions) {
    auto* potion = items->GetItemByName<game::PotionMultiplierItem>(name);
    if (!potion) {
      engine::LogError("--potion: \"{}\" is not in the ItemManager's catalogue; it is not drunk", name);
      continue;
    }
    items->CurrentActiveItems.emplace_back(potion);
    game::VellPlayerPrefs::SetLastPotionKey(potion->MultiplierType, potion->name);
  }
}

}  // namespace app

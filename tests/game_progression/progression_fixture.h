#pragma once
// A world with the managers of progression in it (the game flow, the items, the tally and the
// statistics) over the in-memory stores, connected as the game connects them, and potions made on
// the spot.
#include <memory>
#include <string>
#include <vector>

#include "app/common/game_wiring.h"
#include "game/core/game_manager.h"
#include "game/progression/items/item_manager.h"
#include "game/progression/player/player.h"
#include "game/progression/player/stats_manager.h"
#include "tests/game_support/game_test_world.h"

namespace progressiontest {

class ProgressionWorld {
 public:
  ProgressionWorld() {
    app::InstallGameHooks();
    engine::GameObject& object = w.Dormant("Managers");
    gameManager = &object.AddComponent<game::GameManager>();
    items = &object.AddComponent<game::ItemManager>();
    player = &object.AddComponent<game::Player>();
    stats = &object.AddComponent<game::StatsManager>();
    managers = &object;
  }
  // Creates the managers: what the saved state holds by then is what they load.
  void Start() { managers->SetActive(true); }

  game::PotionMultiplierItem& Potion(const std::string& name, game::PotionMultiplierType type, int percent) {
    auto potion = std::make_unique<game::PotionMultiplierItem>();
    potion->name = name;
    potion->MultiplierType = type;
    potion->MultiplierPercent = percent;
    potions.push_back(std::move(potion));
    return *potions.back();
  }
  void Choose(game::Item& item) { items->CurrentActiveItems.emplace_back(&item); }
  // One more owned, then chosen: as the potion screen offers only what the player owns.
  void OwnAndChoose(game::Item& item) {
    items->AddItem(item);
    Choose(item);
  }

  platform::ObscuredPreferenceStore& obscured() { return *w.test.services.obscuredPrefs; }

  gametest::GameTestWorld w;
  engine::GameObject* managers = nullptr;
  game::GameManager* gameManager = nullptr;
  game::ItemManager* items = nullptr;
  game::Player* player = nullptr;
  game::StatsManager* stats = nullptr;
  std::vector<std::unique_ptr<game::PotionMultiplierItem>> potions;
};

}  // namespace progressiontest

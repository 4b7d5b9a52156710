// A looted death credits the real tally through the battlefield's hook, and its coin burst shows the
// whole gold that kill added: with a +50% gold potion a kill worth 3 gold shows 4 coins, then 5 once
// the half left over from the first completes a coin.
#include <memory>

#include "tests/game_support/battle_fixture.h"
#include "engine/particles/particle_system.h"
#include "game/battlefield/coins_effect_manager.h"
#include "game/progression/items/item_manager.h"
#include "game/progression/player/player.h"

namespace battle::test {
namespace {

class LootTallyTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    engine::GameObject& managers = world().CreateObject("Managers");
    managers.SetActive(false);
    items = &managers.AddComponent<game::ItemManager>();
    player = &managers.AddComponent<game::Player>();
    system = &managers.AddComponent<engine::ParticleSystem>();
    system->emission.playOnActivate = false;
    system->emission.rateOverTime = 0;
    coins = &managers.AddComponent<game::CoinsEffectManager>();
    coins->_particleSystem = system;
    managers.SetActive(true);
    potion->name = "GoldPotion";
    potion->MultiplierType = game::PotionMultiplierType::GOLD;
    potion->MultiplierPercent = 50;
    items->CurrentActiveItems.emplace_back(potion.get());
    game::GameManager::RaiseNewGame();
  }
  game::Unit& LootedFootman() {
    game::Unit& unit = SpawnInvader("Footman", {100, 0, 100});
    unit.HasLoot = true;
    unit.Loot = {10, 3, 5};
    return unit;
  }

  std::unique_ptr<game::PotionMultiplierItem> potion = std::make_unique<game::PotionMultiplierItem>();
  game::ItemManager* items = nullptr;
  game::Player* player = nullptr;
  engine::ParticleSystem* system = nullptr;
  game::CoinsEffectManager* coins = nullptr;
};

TEST_F(LootTallyTest, EachKillShowsTheWholeGoldItAddedToTheTally) {
  LootedFootman().ForceKill();
  Run(1);
  EXPECT_FLOAT_EQ(player->GoldsWin, 4.5f);
  EXPECT_FLOAT_EQ(player->Score, 10);
  EXPECT_FLOAT_EQ(player->ExperienceWin, 5);
  EXPECT_EQ(system->ParticleCount(), 4);
  LootedFootman().ForceKill();
  Run(1);
  EXPECT_FLOAT_EQ(player->GoldsWin, 9);
  // The burst is the whole gold after the kill less the whole gold before it: 4 - 0, then 9 - 4 =
  // 5. The first coins are still flying a frame later, so the count adds up.
  EXPECT_EQ(system->ParticleCount(), 4 + 5);
  EXPECT_EQ(player->Kill, 2);
}

TEST_F(LootTallyTest, AnInvaderWithoutLootIsNoKillOfTheTally) {
  game::Unit& plain = LootedFootman();
  // The loot values stay filled in, so the flag alone decides that nothing is credited.
  plain.HasLoot = false;
  plain.ForceKill();
  Run(1);
  EXPECT_EQ(player->Kill, 0);
  EXPECT_EQ(system->ParticleCount(), 0);
}

}  // namespace
}  // namespace battle::test

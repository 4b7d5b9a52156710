// Gold and items in the saved state: the balance kept within its range (formed without overflow) and
// announced with the balances before and after, one more or one fewer of an item whatever it shows,
// the chosen potions drunk once per battle and never below none, and the potions' own texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "progression_fixture.h"

using game::PotionMultiplierType;

namespace {

// Drives ItemManager over the in-memory store, where gold and items are counts saved under "Item_"
// and a name. Tests set a count in the store or through the manager, act, and then read it back
// from both sides. Potions put in the active list are used up by the new-game event, not by a
// direct call. The last tests leave the manager aside and check the texts that items give of
// themselves.
constexpr int32_t kMost = std::numeric_limits<int32_t>::max();

class Items : public testing::Test {
 protected:
  Items() { world.Start(); }
  progressiontest::ProgressionWorld world;
};

// The sum has to be formed in a wider type or checked first: kMost + kMost does not fit in 32
// bits. Results are held between 0 and kMost, so 100 - 250 gives 0 and kMost - 10 + 100 gives
// kMost.
TEST_F(Items, GoldStaysWithinItsRangeAndTheEventTellsBothBalances) {
  struct Case {
    int32_t before, diff, after;
  } const cases[] = {
      {100, 50, 150},      {100, -250, 0},           {0, std::numeric_limits<int32_t>::min(), 0},
      {kMost - 10, 100, kMost}, {kMost, kMost, kMost}, {kMost, -kMost, 0},
  };
  for (const Case& c : cases) {
    // Set behind the manager's back after it has started, so ChangeGold has to take the balance
    // from the store.
    world.obscured().SetInt("Item_GOLD", c.before);
    std::vector<std::pair<int32_t, int32_t>> told;
    const engine::EventToken token =
        world.items->OnGoldChangeEvent.Subscribe([&](int32_t o, int32_t n) { told.emplace_back(o, n); });
    world.items->ChangeGold(c.diff);
    // The handler refers to told, which ends with this pass of the loop, so it must be removed
    // before the next change.
    world.items->OnGoldChangeEvent.Unsubscribe(token);
    EXPECT_EQ(world.items->GetGold(), c.after) << c.before << " + " << c.diff;
    EXPECT_EQ(world.obscured().GetInt("Item_GOLD", -1), c.after);
    // One event per change, with the limited balance and not the raw sum. It comes even when
    // nothing moves, as from kMost to kMost.
    EXPECT_EQ(told, (std::vector<std::pair<int32_t, int32_t>>{{c.before, c.after}}));
  }
}

TEST_F(Items, AnItemIsAddedOneAtATimeAndNeverUsedBelowNone) {
  game::PotionMultiplierItem& potion = world.Potion("BigGold", PotionMultiplierType::GOLD, 50);
  world.items->AddItem(potion);
  world.items->AddItem(potion);
  EXPECT_EQ(world.obscured().GetInt("Item_BigGold", 0), 2);
  world.items->UseItem(potion);
  world.items->UseItem(potion);
  // The third use finds a count of 0 and must leave it there.
  world.items->UseItem(potion);
  EXPECT_EQ(world.items->GetItemCount(potion), 0);
  // The default of -1 tells a saved 0 apart from a missing entry.
  EXPECT_EQ(world.obscured().GetInt("Item_BigGold", -1), 0);
}

TEST_F(Items, ChosenPotionsAreDrunkAtEachBattleStartUntilNoneIsLeft) {
  game::PotionMultiplierItem& gold = world.Potion("GoldPotion", PotionMultiplierType::GOLD, 50);
  game::PotionMultiplierItem& cooldown = world.Potion("CooldownPotion", PotionMultiplierType::COOLDOWN, -20);
  world.obscured().SetInt("Item_GoldPotion", 2);
  world.obscured().SetInt("Item_CooldownPotion", 1);
  world.Choose(gold);
  world.Choose(cooldown);

  // One potion of each chosen kind is drunk: gold goes from 2 to 1, cooldown from 1 to 0.
  game::GameManager::RaiseNewGame();
  EXPECT_EQ(world.items->GetItemCount(gold), 1);
  EXPECT_EQ(world.items->GetItemCount(cooldown), 0);
  game::GameManager::RaiseGameOver();
  // The next battle without a visit to the potion screen drinks the same choice again.
  game::GameManager::RaiseNewGame();
  EXPECT_EQ(world.items->GetItemCount(gold), 0);
  EXPECT_EQ(world.items->GetItemCount(cooldown), 0) << "never below none";
  EXPECT_EQ(world.items->CurrentActiveItems.size(), 2u) << "the choice itself is kept";
}

// The amount carries a plus only above zero. The cooldown sentence puts the sign into words, so
// -15 becomes "Reduce" with a plain 15. A type outside the named ones still has an amount, but an
// empty description.
TEST_F(Items, PotionsDescribeThemselvesByTypeAndSign) {
  struct Case {
    PotionMultiplierType type;
    int percent;
    const char* amount;
    const char* description;
  } const cases[] = {
      {PotionMultiplierType::GOLD, 20, "+20%", "Give 20% extra gold for one game!"},
      {PotionMultiplierType::EXPERIENCE, 50, "+50%", "Give 50% extra experience for one game!"},
      {PotionMultiplierType::SCORE, 0, "0%", "Give 0% extra score for one game!"},
      {PotionMultiplierType::COOLDOWN, -15, "-15%", "Reduce spell cooldown by 15% for one game!"},
      {PotionMultiplierType::COOLDOWN, 10, "+10%", "Increase spell cooldown by 10% for one game!"},
      {static_cast<PotionMultiplierType>(7), 10, "+10%", ""},
  };
  for (const Case& c : cases) {
    game::PotionMultiplierItem& potion = world.Potion("P", c.type, c.percent);
    EXPECT_EQ(potion.AmountText(), c.amount);
    EXPECT_EQ(potion.GetRewardDescription(), c.description);
    EXPECT_FLOAT_EQ(potion.multiplierPercent01(), c.percent / 100.0f);
  }
}

// Gift overrides nothing, so the base item's own texts are tested: thousands are set apart by a
// space, and the description is empty.
TEST_F(Items, ThePlainItemShowsItsAmountInTheScoreFormat) {
  struct Gift : game::Item {
    explicit Gift(int32_t amount) { Amount = amount; }
  } const gift(1500);
  EXPECT_EQ(gift.AmountText(), "1 500");
  EXPECT_EQ(gift.GetRewardDescription(), "");
}

}  // namespace

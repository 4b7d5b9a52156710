// Casting: every spell starts a battle cooling down, a gesture casts its collection's spell once it is
// ready and is refused on the slot before, the gesture-to-collection table, the slots' cooldown
// display, and kill reports with their haptic tap.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "game/core/game_manager.h"
#include "game/gestures/gesture_manager.h"
#include "tests/game_spells/spell_rig.h"

using game::GestureData;
using game::GestureType;
using game::SwipeDirection;
using spellstest::SpellContent;
using spellstest::SpellRig;

namespace {

// A spell in each of collections 0 to 4, rank 1 cooling down 4 seconds.
SpellContent EveryCollection() {
  SpellContent content;
  for (int c = 0; c < 5; ++c) content.Entity("Spell" + std::to_string(c), c);
  return content;
}
std::vector<std::string> EveryDefault() { return {"Spell0", "Spell1", "Spell2", "Spell3", "Spell4"}; }

// Each test gets its own content and rig, with one default spell per collection. No battle is
// running until the test calls NewGame, so it can choose when the cooldowns begin.
class Casting : public testing::Test {
 protected:
  Casting() : rig(content, EveryDefault()) {}
  void NewGame() { game::GameManager::RaiseNewGame(); }
  // Counts the casts of rank 1 only; a test that raises a rank has to ask the rig for that rank.
  int Casts(int collection) { return rig.RankOf("Spell" + std::to_string(collection), 1).casts; }

  // Members are built in the order they are declared, so content must stay above rig, whose
  // constructor loads it.
  SpellContent content = EveryCollection();
  SpellRig rig;
};

TEST_F(Casting, ATapBeforeTheCooldownIsRefusedOnItsSlotAndCastsAfter) {
  NewGame();
  EXPECT_FLOAT_EQ(rig.RankOf("Spell0", 1).Load, 4);
  // A stroke that ends where it began after 0.05 seconds is read as a tap, which belongs to
  // collection 0.
  rig.Stroke(0, {540, 900}, {540, 900}, 0.05f);
  EXPECT_EQ(Casts(0), 0);
  EXPECT_EQ(rig.slots[0]->fails, 1);
  // A refused cast is reported too, marked as refused, so the list of casts counts attempts and
  // not only successes.
  ASSERT_EQ(rig.casts.size(), 1u);
  EXPECT_TRUE(rig.casts[0].refused);
  EXPECT_EQ(rig.casts[0].collection, 0);

  rig.Frame(240);  // 4 seconds
  rig.Stroke(0, {540, 900}, {540, 900}, 0.05f);
  EXPECT_EQ(Casts(0), 1);
  ASSERT_EQ(rig.casts.size(), 2u);
  EXPECT_FALSE(rig.casts[1].refused);
  EXPECT_EQ(rig.casts[1].spell->Key, "Spell0");
  EXPECT_EQ(rig.casts[1].rank, 1);
  // Load is back near 4 but not exactly 4, because frames may pass between the cast and the end of
  // the stroke.
  EXPECT_GT(rig.RankOf("Spell0", 1).Load, 3.9f) << "the cast starts the cooldown again";
}

TEST_F(Casting, TheOwnedRankIsCastAndRanksAreReadAtEachNewGame) {
  NewGame();
  game::SpellCollection::SetRankSpell(*rig.Entity("Spell2"), 3);
  // 300 frames are 5 seconds, more than the 4 seconds of rank 1, so the cast cannot be refused for
  // its cooldown.
  rig.Frame(300);
  rig.Stroke(0, {540, 1500}, {540, 500}, 0.2f);
  EXPECT_EQ(rig.RankOf("Spell2", 1).casts, 1) << "an upgrade counts from the next battle";
  NewGame();
  // The third rank has a cooldown of 2 seconds, which shows that the new battle has picked up the
  // upgrade. The 150 frames that follow are 2.5 seconds.
  EXPECT_FLOAT_EQ(rig.RankOf("Spell2", 3).Load, 2);
  rig.Frame(150);
  rig.Stroke(0, {540, 1500}, {540, 500}, 0.2f);
  EXPECT_EQ(rig.RankOf("Spell2", 3).casts, 1);
  EXPECT_EQ(rig.casts.back().rank, 3);
}

struct Binding {
  const char* name;
  int fingers;
  GestureData gesture;
  int collection;  // -1: nothing
};
class GestureBindings : public Casting, public testing::WithParamInterface<Binding> {};

TEST_P(GestureBindings, CastTheirCollection) {
  NewGame();
  // Every spell is ready after 5 seconds, so the binding alone decides what is cast.
  rig.Frame(300);
  const Binding& b = GetParam();
  // The gesture is raised directly on the manager's event, so recognising finger movements plays
  // no part in this test.
  if (b.fingers == 1) game::GestureManager::OnOneFingerGestureEvent().Raise(b.gesture);
  else game::GestureManager::OnTwoFingersGestureEvent().Raise(b.gesture);
  // All five collections are checked, so a gesture that also cast a second spell would be caught.
  // An unbound gesture must leave no report at all, not even a refused one.
  for (int c = 0; c < 5; ++c) EXPECT_EQ(Casts(c), c == b.collection ? 1 : 0) << "collection " << c;
  EXPECT_EQ(rig.casts.size(), b.collection < 0 ? 0u : 1u);
}

// The points run the same way for every direction, so a swipe to the left is told apart by its
// direction field alone.
GestureData Swipe(SwipeDirection d) { return {{540, 900}, {540, 400}, d, GestureType::Swipe}; }
GestureData Of(GestureType t) { return {{540, 900}, {540, 900}, SwipeDirection::Up, t}; }

// The number of fingers matters only for some gestures: a swipe down casts collection 2 with one
// finger and 3 with two, while left and right cast collection 1 either way. No gesture listed here
// casts collection 4.
INSTANTIATE_TEST_SUITE_P(
    Casting, GestureBindings,
    testing::Values(Binding{"OneFingerTap", 1, Of(GestureType::Tap), 0},
                    Binding{"OneFingerPress", 1, Of(GestureType::Stationary), 1},
                    Binding{"OneFingerLeft", 1, Swipe(SwipeDirection::Left), 1},
                    Binding{"OneFingerRight", 1, Swipe(SwipeDirection::Right), 1},
                    Binding{"OneFingerDown", 1, Swipe(SwipeDirection::Down), 2},
                    Binding{"OneFingerUp", 1, Swipe(SwipeDirection::Up), -1},
                    Binding{"TwoFingersLeft", 2, Swipe(SwipeDirection::Left), 1},
                    Binding{"TwoFingersRight", 2, Swipe(SwipeDirection::Right), 1},
                    Binding{"TwoFingersDown", 2, Swipe(SwipeDirection::Down), 3},
                    Binding{"TwoFingersUp", 2, Swipe(SwipeDirection::Up), -1},
                    Binding{"TwoFingersTap", 2, Of(GestureType::Tap), -1},
                    Binding{"TwoFingersPress", 2, Of(GestureType::Stationary), -1}),
    [](const auto& info) { return std::string(info.param.name); });

// The two cooldowns lie on either side of 10 seconds, where the text changes from whole seconds to
// one decimal.
TEST(CastingSlots, ShowTheRemainingSecondsAndTheCooldownFill) {
  SpellContent content;
  content.Entity("Long", 0, {12.7f, 1, 1});
  content.Entity("Short", 1, {9.5f, 1, 1});
  SpellRig rig(content, {"Long", "Short"});
  game::GameManager::RaiseNewGame();
  EXPECT_EQ(rig.slots[0]->text, "12.7") << "plain decimal at the start";
  EXPECT_EQ(rig.slots[0]->icon, "icon_Long");
  EXPECT_EQ(rig.slots[0]->spell, rig.Entity("Long"));
  EXPECT_FALSE(rig.slots[2]->gameObject().ActiveSelf()) << "no spell there: the slot is hidden";
  EXPECT_TRUE(rig.slots[1]->gameObject().ActiveSelf());

  rig.w.world.time().timeScale = 0;
  rig.Frame();  // a paused battle does not cool down
  // The seconds are cut off and not rounded: 12.7 shows as 12, not 13.
  EXPECT_EQ(rig.slots[0]->text, "12") << "whole seconds from 10 up";
  EXPECT_EQ(rig.slots[1]->text, "9.5");
  EXPECT_TRUE(rig.slots[0]->textEnabled);
  EXPECT_FLOAT_EQ(rig.slots[0]->readiness, 0);

  rig.w.world.time().timeScale = 1;
  rig.Frame(280);  // 4.67 s
  // 9.5 less 4.67 leaves 4.83 seconds, shown as 4.8. Readiness is the share already passed, 4.67 /
  // 9.5, about 0.49.
  EXPECT_EQ(rig.slots[1]->text, "4.8");
  EXPECT_NEAR(rig.slots[1]->readiness, 0.49f, 0.01f);
  // Together 580 frames make 9.67 seconds, just past 9.5, so the text goes away and readiness
  // stops at 1.
  rig.Frame(300);
  EXPECT_FALSE(rig.slots[1]->textEnabled);
  EXPECT_FLOAT_EQ(rig.slots[1]->readiness, 1);
}

TEST(CastingSlots, CooldownsStandStillOutsideABattle) {
  SpellContent content;
  content.Entity("Spell0", 0);
  SpellRig rig(content, {"Spell0"});
  game::GameManager::RaiseNewGame();
  // The state is written directly, without an end-of-game event, so the state alone must stop the
  // cooldown. The 600 frames are 10 seconds, which would otherwise use up all 4.
  game::GameManager::State() = game::GameState::GAME_OVER;
  rig.Frame(600);
  EXPECT_FLOAT_EQ(rig.RankOf("Spell0", 1).Load, 4);
}

// No new game is raised here, so the gesture itself has to get the spells built. The zero cooldown
// makes the same gesture succeed instead of being refused.
TEST(CastingSlots, ACastBeforeAnyNewGameBuildsTheSpellsFirst) {
  SpellContent content;
  content.Entity("Spell0", 0, {0, 0, 0});
  SpellRig rig(content, {"Spell0"});
  game::GestureManager::OnOneFingerGestureEvent().Raise(Of(GestureType::Tap));
  EXPECT_EQ(rig.RankOf("Spell0", 1).casts, 1) << "built at once; a spell without cooldown is ready at once";
  ASSERT_EQ(rig.casts.size(), 1u);
}

// Neither key belongs to the loaded content, so the controller passes on the key it is given
// without looking it up.
TEST(KillReports, TellTheListenersAndTapLightlyEvenForNoKill) {
  SpellContent content;
  content.Entity("Spell0", 0);
  SpellRig rig(content, {"Spell0"});
  std::vector<std::pair<std::string, int>> told;
  game::SpellsController::OnSpellActivatedEvent().Subscribe([&](const std::string& key, int kills) { told.emplace_back(key, kills); });
  rig.controller->TriggerKillEvent("SpellFallingStar", 0);
  rig.controller->TriggerKillEvent("SpellLightRay", 1);
  EXPECT_THAT(told, testing::ElementsAre(std::pair<std::string, int>{"SpellFallingStar", 0},
                                         std::pair<std::string, int>{"SpellLightRay", 1}));
  EXPECT_THAT(rig.w.test.haptics->Played(),
              testing::ElementsAre(platform::HapticPattern::LightImpact, platform::HapticPattern::LightImpact));
}

}  // namespace

namespace {

// The potion's -20 percent turns 10 seconds into 8. The start shows the plain number "8", and the
// first frame leaves 7.98, which is rounded to "8.0".
TEST(CooldownPotion, ShortensEveryCooldownOfTheBattle) {
  SpellContent content;
  content.Entity("Spell0", 0, {10, 10, 10});
  SpellRig rig(content, {"Spell0"}, /*withPlayer=*/true, /*cooldownPercent=*/-20);
  game::GameManager::RaiseNewGame();
  EXPECT_FLOAT_EQ(rig.RankOf("Spell0", 1).Load, 8);
  EXPECT_EQ(rig.slots[0]->text, "8");
  rig.Frame();
  EXPECT_EQ(rig.slots[0]->text, "8.0");
  // One frame and 470 more make 7.85 seconds. The very short tap keeps the total below 8, so it is
  // refused; ten further frames carry it past 8.
  rig.Frame(470);  // 7.85 s in
  rig.Stroke(0, {540, 900}, {540, 900}, 0.01f);
  EXPECT_EQ(rig.RankOf("Spell0", 1).casts, 0);
  rig.Frame(10);
  rig.Stroke(0, {540, 900}, {540, 900}, 0.01f);
  EXPECT_EQ(rig.RankOf("Spell0", 1).casts, 1);
  EXPECT_NEAR(rig.RankOf("Spell0", 1).Load, 8, 0.02f) << "each cast cools down 8 seconds";
}

// The defaults Spell0 and Ray are owned at rank 1, so only Star can still be unlocked, for 150
// gold. With 149 gold neither that nor an upgrade is within reach.
TEST(PurchaseAlerts, AskTheGoldAndTheLevelOfThePlayer) {
  SpellContent content;
  content.Entity("Spell0", 0);
  content.Entity("Star", 0, {4, 3, 2}, {150, 200, 300});
  content.Entity("Ray", 1, {4, 3, 2}, {100, 400, 300}, 3);
  SpellRig rig(content, {"Spell0", "Ray"}, /*withPlayer=*/true);
  game::SpellCollection* catalogue = game::SpellCollection::Instance();
  rig.items->ChangeGold(149);
  EXPECT_FALSE(catalogue->PlayerCanUnlockSpell());
  EXPECT_FALSE(catalogue->PlayerCanUpgradeSpell()) << "the defaults' second ranks cost 200 and 400";
  rig.items->ChangeGold(1);
  EXPECT_TRUE(catalogue->PlayerCanUnlockSpell());
  EXPECT_TRUE(catalogue->PlayerCanUnlockSpell(0));
  // Ray is the only spell in collection 1 and already owned, so there is nothing left to unlock
  // there.
  EXPECT_FALSE(catalogue->PlayerCanUnlockSpell(1));
  // The gold is now 149 + 1 + 250 = 400, enough for Spell0's 200 and exactly Ray's 400. Only the
  // level still holds Ray back.
  rig.items->ChangeGold(250);
  EXPECT_TRUE(catalogue->PlayerCanUpgradeSpell(0));
  EXPECT_FALSE(catalogue->PlayerCanUpgradeSpell(1)) << "Ray needs level 3";
  rig.player->Experience.Level = 3;
  EXPECT_TRUE(catalogue->PlayerCanUpgradeSpell(1));
}

}  // namespace

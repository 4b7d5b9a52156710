// Guards: whom they fight, their blows, their life bar and alert marker, their fall and restore.
#include "tests/game_support/battle_fixture.h"
#include "game/battlefield/move.h"

namespace battle::test {
namespace {

using Source = game::Killable::DammageSource;

// Places invaders that stand still beside a Guard, so that changes of target come from the test's
// own blows and not from anyone walking in or out of reach.
class GuardTest : public BattleTest {
 protected:
  // Inside the Guard's reach but held still, so the test decides who fights.
  game::Unit& Held(const char* name, float x) {
    game::Unit& unit = SpawnInvader(name, {x, 0, 1.2f});
    unit.MoveAgent->Speed = 0;
    // Long enough that a fallen invader is not taken back to the pool while a test still looks at
    // it.
    unit.RecycleTime = 100;
    return unit;
  }
};

TEST_F(GuardTest, TheFirstInvaderInReachRaisesTheAlarmOnceAndIsFoughtFirst) {
  game::Guard& guard = PlaceGuard("Guard", {0, 0, 0});
  game::Unit& first = Held("Footman", 0);
  Run(1);
  // Spawned a frame after the first, so the order of arrival is certain. The newcomer joins the
  // Guard's targets but must not replace the one being fought.
  game::Unit& second = Held("Footman", 0.5f);
  Run(1);
  EXPECT_EQ(guard.TargetCount(), 2u);
  EXPECT_EQ(guard.TargetUnit(), &first);
  EXPECT_FALSE(guard.IsHidle());

  first.TakeDamage(1000, Source::Player);  // a spell
  // The spell's victim falls in the late step of the first frame; the second frame gives the Guard
  // time to turn to the next target.
  Run(2);
  EXPECT_EQ(guard.TargetUnit(), &second) << "the next living entry, once the first has fallen";
  EXPECT_EQ(guard.TargetCount(), 1u);
}

TEST_F(GuardTest, AKillingBlowLetsGoAtOnceAndAGuardGoesBackToItsPostWhenAlone) {
  game::Guard& guard = PlaceGuard("Guard", {0, 0, 0});
  game::Unit& unit = Held("Raider", 0.3f);
  Run(2);
  ASSERT_EQ(guard.TargetUnit(), &unit);
  // With one life left a single blow is enough. Attack is called directly, without its animation,
  // and the target must be gone before any further frame runs, so the Guard cannot wait for the
  // death event in the late step.
  unit.currentLife = 1;
  guard.Attack();
  EXPECT_EQ(guard.TargetUnit(), nullptr);
  EXPECT_EQ(guard.TargetCount(), 0u);
  EXPECT_EQ(unit.LastDammageSource(), Source::Unit);
  Run(2);
  EXPECT_TRUE(guard.IsHidle());
  guard.Attack();  // at nobody
  EXPECT_FALSE(unit.IsAlive);
}

TEST_F(GuardTest, TheLifeBarShowsOnlyAWoundedGuardDuringABattle) {
  game::Guard& guard = PlaceGuard("Guard", {0, 0, 0});
  ASSERT_NE(guard.LifeBar(), nullptr);
  EXPECT_EQ(guard.LifeBar()->transform().Parent(), nullptr) << "detached, so it does not turn with the Guard";
  EXPECT_FALSE(guard.LifeBar()->ActiveSelf());
  // 12 off 60 leaves 48, and 48 / 60 = 0.8 is the fill expected below from the bar's second child.
  // Healing by 100 stops at 60, and a full bar is hidden again.
  guard.TakeDamage(12, Source::Player);  // 48 of 60
  EXPECT_TRUE(guard.LifeBar()->ActiveSelf());
  EXPECT_FLOAT_EQ(guard.LifeBar()->transform().Child(1)->gameObject().GetComponent<engine::Image>()->FillAmount(), 0.8f);
  guard.Heal(100);
  EXPECT_FALSE(guard.LifeBar()->ActiveSelf());
  // Wounded once more, so that a hidden bar can be due to the setting and not to full life.
  guard.TakeDamage(12, Source::Player);
  game::GameSettings::lifeBar() = false;
  guard.SetLifeBarOn(false);
  EXPECT_FALSE(guard.LifeBar()->ActiveSelf());
}

TEST_F(GuardTest, AFallenGuardDisappearsAndANewGameRestoresItAtItsPost) {
  engine::GameObject& managerObject = world().CreateObject("GameManager");
  managerObject.AddComponent<game::GameManager>();
  game::Guard& guard = PlaceGuard("Guard", {2, 0, 0});
  // Moved away from where it was placed, so that the restore has to bring back the post at x 2, z
  // 0 and not the place of the fall at 5, 5.
  guard.transform().SetPosition({5, 0, 5});
  guard.ForceKill();
  // The body stays for about three seconds: still there at 2.9, gone at 3.1. The new game then
  // restores it within the call, with no frame in between.
  RunSeconds(2.9f);
  EXPECT_TRUE(guard.gameObject().ActiveSelf());
  RunSeconds(0.2f);
  EXPECT_FALSE(guard.gameObject().ActiveSelf());
  game::GameManager::RaiseNewGame();
  EXPECT_TRUE(guard.gameObject().ActiveSelf());
  EXPECT_TRUE(guard.IsAlive);
  EXPECT_EQ(guard.currentLife, guard.MaximumLife());
  EXPECT_FLOAT_EQ(guard.transform().Position().x, 2.0f);
  EXPECT_FLOAT_EQ(guard.transform().Position().z, 0.0f);
}

TEST_F(GuardTest, TheKingsFallEndsTheBattleWhileEveryRankStillStands) {
  auto& manager = world().CreateObject("GameManager").AddComponent<game::GameManager>();
  game::Guard& guard = PlaceGuard("Guard", {0, 0, 5});
  game::Guard& king = PlaceGuard("King", {0, 0, -5});
  ASSERT_EQ(game::King::Instance(), &king);
  // Set before the first frame, because that is when the manager starts watching its ranks.
  manager.GuardsStage1 = {&guard.gameObject()};
  Run(1);
  game::GameManager::RaiseNewGame();
  king.TakeDamage(king.currentLife, Source::Player);
  EXPECT_EQ(game::GameManager::State(), game::GameState::PLAY) << "the King falls in his late step";
  Run(1);
  EXPECT_FALSE(king.IsAlive);
  EXPECT_EQ(game::GameManager::State(), game::GameState::GAME_OVER);
  EXPECT_TRUE(guard.IsAlive);
  // The battle is lost with all three stars, since stars go with fallen ranks and not with the
  // King.
  EXPECT_EQ(static_cast<int>(manager.Stars), 3);
}

// The marker over a Guard's head, as the player reads it: which of its two shapes shows, and whether
// it shows at all (the controller scales it from nothing).
struct MarkerLook {
  bool exclamation, skull, shown;
};
// A missing shape counts as not showing. Activity is read through the hierarchy, so a shape under
// an inactive parent is hidden too. The scale limit of 0.5 lies between nothing and full size, so
// callers must let the marker finish growing before they ask.
MarkerLook LookOf(const engine::GameObject& alert) {
  const engine::Transform* exclamation = alert.transform().Find("Exclamation");
  const engine::Transform* skull = alert.transform().Find("Skull");
  return {exclamation && exclamation->gameObject().ActiveInHierarchy(), skull && skull->gameObject().ActiveInHierarchy(),
          alert.transform().localScale.x > 0.5f && alert.transform().localScale.y > 0.5f};
}

class AlertMarker : public GuardTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(AlertMarker, AnExclamationForTheFirstInvaderASkullOnceFallenAndTheExclamationAgainOnceRestored) {
  engine::GameObject& managerObject = world().CreateObject("GameManager");
  managerObject.AddComponent<game::GameManager>();
  game::Guard& guard = PlaceGuard(GetParam(), {0, 0, 0});
  Run(1);
  engine::GameObject* alert = world().FindObject("Alert");
  ASSERT_NE(alert, nullptr) << "detached from the Guard";
  EXPECT_FALSE(LookOf(*alert).shown);

  game::Unit& first = Held("Footman", 0);
  RunSeconds(0.5f);
  MarkerLook look = LookOf(*alert);
  EXPECT_TRUE(look.shown && look.exclamation && !look.skull) << "an exclamation, not a skull";

  guard.ForceKill();
  RunSeconds(0.5f);
  look = LookOf(*alert);
  EXPECT_TRUE(look.shown && look.skull && !look.exclamation) << "a skull, and nothing of the exclamation";
  // Together with the half second before, 3.5 seconds have passed since the fall, beyond the three
  // or so after which a fallen Guard disappears.
  RunSeconds(3.0f);
  EXPECT_TRUE(LookOf(*alert).shown) << "the skull stays where the Guard fell after the Guard is gone";

  // Removed so that the restored Guard begins with nobody in reach. The Raider is then a first
  // invader again, which is what raises the alarm.
  first.TakeDamage(1000, Source::Player);
  RunSeconds(4.0f);
  game::GameManager::RaiseNewGame();
  Run(1);
  Held("Raider", 0.3f);
  RunSeconds(0.5f);
  look = LookOf(*alert);
  EXPECT_TRUE(look.shown && look.exclamation && !look.skull) << "a restored Guard raises the alarm as before";
}

INSTANTIATE_TEST_SUITE_P(Defenders, AlertMarker, ::testing::Values("Guard", "King"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace battle::test

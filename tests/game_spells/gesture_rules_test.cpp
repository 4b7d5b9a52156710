// The gesture recogniser's rules, played with fingers on a test world: the kinds and their
// thresholds (strict for distances, inclusive for the tap's duration and the press's radius), the
// stationary press reported while the finger is down, arming for one and two fingers, real-time
// judging under a paused game, and nothing at all outside PLAY.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "game/core/game_manager.h"
#include "tests/game_spells/finger_rig.h"

using spellstest::Describe;
using spellstest::GestureRig;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct OneFingerStroke {
  const char* name;
  engine::Vec2 from, to;
  float seconds;
  const char* expected;  // "" for nothing
};

class OneFingerStrokes : public testing::TestWithParam<OneFingerStroke> {};

TEST_P(OneFingerStrokes, AreJudgedWhenTheFingerLifts) {
  GestureRig rig;
  const OneFingerStroke& c = GetParam();
  rig.Stroke(0, c.from, c.to, c.seconds);
  if (std::string(c.expected).empty()) EXPECT_THAT(Describe(rig.seen), IsEmpty());
  else EXPECT_THAT(Describe(rig.seen), ElementsAre(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, OneFingerStrokes,
    testing::Values(
        // A swipe is a swipe however slowly it was drawn, as long as the finger kept moving.
        OneFingerStroke{"SlowSwipeUp", {540, 600}, {540, 901}, 2.0f, "1:Swipe:Up (540,600)->(540,901)"},
        OneFingerStroke{"SwipeDown", {540, 1200}, {560, 400}, 0.2f, "1:Swipe:Down (540,1200)->(560,400)"},
        OneFingerStroke{"SwipeLeft", {900, 900}, {100, 950}, 0.3f, "1:Swipe:Left (900,900)->(100,950)"},
        // Equal distances along both axes make a horizontal swipe.
        OneFingerStroke{"EqualDistancesAreHorizontal", {300, 1300}, {700, 900}, 0.3f, "1:Swipe:Right (300,1300)->(700,900)"},
        // Exactly the swipe distance is no swipe: quick, it is a tap.
        OneFingerStroke{"ExactlyTheSwipeDistanceIsATap", {540, 600}, {540, 900}, 0.2f, "1:Tap:Up (540,600)->(540,900)"},
        OneFingerStroke{"QuickTouchIsATap", {200, 300}, {205, 300}, 0.1f, "1:Tap:Up (200,300)->(205,300)"},
        // Short and slow: nothing.
        OneFingerStroke{"ShortSlowMoveIsNothing", {540, 600}, {540, 800}, 0.4f, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Gestures, ATouchIsATapUpToTheTapDuration) {
  for (int frames : {14, 16}) {
    GestureRig rig;
    rig.fingers.Down(0, {400, 400});
    rig.Frame(frames);  // lifted `frames` frames of 1/60 s after it touched
    rig.fingers.Lift(0);
    rig.Frame();
    if (frames * spellstest::kFrame <= 0.25f) EXPECT_THAT(Describe(rig.seen), ElementsAre("1:Tap:Up (400,400)->(400,400)"));
    else EXPECT_THAT(rig.seen, IsEmpty()) << frames;
  }
}

TEST(Gestures, ATouchBegunOutsideTheBattleIsNotJudgedOnTheLastOnesStart) {
  GestureRig rig;
  rig.Stroke(0, {540, 1200}, {540, 400}, 0.2f);
  ASSERT_EQ(rig.seen.size(), 1u);
  game::GameManager::State() = game::GameState::HIDLE;
  rig.fingers.Down(0, {100, 100});
  rig.Frame(3);
  game::GameManager::State() = game::GameState::PLAY;
  rig.fingers.Lift(0);
  rig.Frame();
  EXPECT_EQ(rig.seen.size(), 1u);
}

TEST(Gestures, ATouchTakenAwayByTheDeviceIsNeverJudged) {
  GestureRig rig;
  rig.Stroke(0, {540, 1200}, {540, 500}, 0.2f, false);
  rig.fingers.Cancel();
  rig.Frame();
  rig.fingers.Lift(0);
  rig.Frame(2);
  EXPECT_THAT(rig.seen, IsEmpty());
}

TEST(Gestures, AFingerHeldStillIsReportedOnceWhileStillDownAndNothingOnLifting) {
  GestureRig rig;
  rig.fingers.Down(0, {300, 700});
  rig.Frame(30);  // 29 frames held: 0.483 s
  EXPECT_THAT(rig.seen, IsEmpty());
  rig.Frame();  // 0.5 s
  ASSERT_THAT(Describe(rig.seen), ElementsAre("1:Stationary:Up (300,700)->(0,0)"));
  EXPECT_EQ(rig.seen[0].touchesDown, 1);
  EXPECT_TRUE(rig.fingers.IsDown(0));
  rig.Frame(60);
  rig.fingers.Lift(0);
  rig.Frame(2);
  EXPECT_EQ(rig.seen.size(), 1u);
}

TEST(Gestures, AFingerRestingAtTheRadiusIsAPressAndJustBeyondIsNot) {
  for (float drift : {50.0f, 51.0f}) {
    GestureRig rig;
    rig.Stroke(0, {500, 500}, {500 + drift, 500}, 0.1f, false);
    rig.Frame(60);
    if (drift <= 50) {
      EXPECT_THAT(Describe(rig.seen), ElementsAre("1:Stationary:Up (500,500)->(0,0)")) << drift;
    } else {
      EXPECT_THAT(rig.seen, IsEmpty()) << drift;
      // No longer a press: on lifting it is judged as any other touch, here too slow for a tap.
      rig.fingers.Lift(0);
      rig.Frame();
      EXPECT_THAT(rig.seen, IsEmpty()) << drift;
    }
  }
}

TEST(Gestures, AFingerThatWanderedAndRestsIsJudgedAsASwipeWhenItLifts) {
  GestureRig rig;
  rig.Stroke(0, {540, 1500}, {540, 1100}, 0.2f, false);
  rig.Frame(60);  // resting a second far from where it began
  EXPECT_THAT(rig.seen, IsEmpty());
  rig.fingers.Lift(0);
  rig.Frame();
  EXPECT_THAT(Describe(rig.seen), ElementsAre("1:Swipe:Down (540,1500)->(540,1100)"));
}

TEST(Gestures, ASecondFingerDropsTheFirstFingersGestureAndSwipesOnTheTwoFingerEvent) {
  GestureRig rig;
  rig.fingers.Down(0, {300, 800});
  rig.Frame(3);
  rig.Stroke(1, {700, 1400}, {700, 600}, 0.2f);  // the first finger stays down throughout
  EXPECT_THAT(Describe(rig.seen), ElementsAre("2:Swipe:Down (700,1400)->(700,600)"));
  EXPECT_EQ(rig.seen[0].touchesDown, 2);
  rig.fingers.Lift(0);
  rig.Frame();
  EXPECT_EQ(rig.seen.size(), 1u) << "the first finger's touch saw a second finger: never reported";
}

TEST(Gestures, ASecondFingerWhoseCompanionLiftsFirstIsNotReported) {
  GestureRig rig;
  rig.fingers.Down(0, {300, 800});
  rig.Frame();
  rig.Stroke(1, {700, 1400}, {700, 900}, 0.1f, false);
  rig.fingers.Lift(0);
  rig.Frame();
  rig.Stroke(1, {700, 900}, {700, 500}, 0.1f);
  EXPECT_THAT(rig.seen, IsEmpty());
}

TEST(Gestures, ThreeFingersProduceNothing) {
  GestureRig rig;
  rig.fingers.Down(0, {200, 800});
  rig.fingers.Down(1, {500, 800});
  rig.Frame();
  rig.Stroke(2, {800, 1400}, {800, 400}, 0.2f);
  rig.Frame(40);
  rig.fingers.LiftAll();
  rig.Frame();
  EXPECT_THAT(rig.seen, IsEmpty());
}

TEST(Gestures, APausedBattleStillRecognisesOnRealTime) {
  GestureRig rig;
  rig.w.world.time().timeScale = 0;
  rig.fingers.Down(0, {300, 700});
  rig.Frame(31);
  EXPECT_THAT(Describe(rig.seen), ElementsAre("1:Stationary:Up (300,700)->(0,0)"));
}

TEST(Gestures, NothingIsReadOutsideABattle) {
  for (game::GameState state : {game::GameState::HIDLE, game::GameState::GAME_OVER}) {
    GestureRig rig;
    game::GameManager::State() = state;
    rig.Stroke(0, {540, 1200}, {540, 400}, 0.2f);
    rig.fingers.Down(0, {300, 700});
    rig.Frame(40);
    EXPECT_THAT(rig.seen, IsEmpty()) << game::ToString(state);
    // A touch begun outside the battle leaves no trace: lifting it in PLAY reports nothing.
    game::GameManager::State() = game::GameState::PLAY;
    rig.fingers.Lift(0);
    rig.Frame();
    EXPECT_THAT(rig.seen, IsEmpty()) << game::ToString(state);
  }
}

}  // namespace

// Touches from successive raw frames: phases, finger ids, positions, taps between frames, tap counts,
// cancelling and the contacts left out (cancelled ones still down, one finger too many).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input_tracker.h"
#include "tests/input/input_test_support.h"
#include "tests/support/log_capture.h"

using namespace engine;
using inputtest::Contact;
using inputtest::Describe;
using inputtest::Frame;

namespace {

// Feeds hand-written raw frames with explicit times to an InputTracker and checks what the Input
// then reports, either as text or field by field. Both objects carry state from one Update to the
// next, so the order of the calls is part of each case. Phase cases go through Track, which keeps
// a line for each frame, while the later tests call Update themselves where times, deltas or
// capacity matter.
constexpr double kFrame = 1.0 / 60.0;

struct PhaseCase {
  const char* name;
  std::vector<RawInputFrame> frames;
  // Needs one entry per frame, "" included, because the whole vectors are compared.
  std::vector<std::string> touches;  // Describe() after each frame
};

// Feeds `frames` to a fresh tracker, one a frame, and describes the touches after each.
std::vector<std::string> Track(const std::vector<RawInputFrame>& frames) {
  InputTracker tracker;
  Input input;
  std::vector<std::string> seen;
  for (size_t i = 0; i < frames.size(); ++i) {
    tracker.Update(frames[i], static_cast<double>(i) * kFrame, input);
    // Taken before the next Update, which reports into the same Input.
    seen.push_back(Describe(input));
  }
  return seen;
}

class PhasesFromRawFrames : public ::testing::TestWithParam<PhaseCase> {};

TEST_P(PhasesFromRawFrames, FollowTheContacts) { EXPECT_EQ(Track(GetParam().frames), GetParam().touches); }

// The low 32 bits are all zero, so an id cut to 32 bits would no longer be this one.
const int64_t kDeviceId = int64_t{1} << 40;  // devices may number fingers with large values

// A contact first seen already lifted still gives Began, then Ended one frame later, so a short
// tap is not lost. Touches stand in the order they began, not by finger id: when device id 4 goes
// down it takes the freed finger 0, yet is listed after 1 and 2.
INSTANTIATE_TEST_SUITE_P(
    Tracker, PhasesFromRawFrames,
    ::testing::Values(
        PhaseCase{"DownStillMovedLifted",
                  {Frame({{5, {10, 20}}}), Frame({{5, {10, 20}}}), Frame({{5, {30, 20}}}), Frame({{5, {40, 25}, true}}),
                   Frame({})},
                  {"0:Began(10,20)", "0:Stationary(10,20)", "0:Moved(30,20)", "0:Ended(40,25)", ""}},
        PhaseCase{"GoneFromTheListEndsWhereItLastWas",
                  {Frame({{5, {10, 20}}}), Frame({{5, {15, 20}}}), Frame({})},
                  {"0:Began(10,20)", "0:Moved(15,20)", "0:Ended(15,20)"}},
        PhaseCase{"ATapBetweenTwoFramesBeginsThenEnds",
                  {Frame({}), Frame({{5, {10, 20}, true}}), Frame({}), Frame({})},
                  {"", "0:Began(10,20)", "0:Ended(10,20)", ""}},
        PhaseCase{"TapBetweenFramesEndsEvenIfTheIdIsListedAgain",
                  {Frame({{5, {10, 20}, true}}), Frame({{5, {10, 20}}})},
                  {"0:Began(10,20)", "0:Ended(10,20)"}},
        PhaseCase{"FingerIdsAreSmallAndKeptAcrossFrames",
                  {Frame({{kDeviceId, {1, 1}}}), Frame({{kDeviceId, {1, 1}}, {3, {2, 2}}}),
                   Frame({{3, {2, 3}}, {kDeviceId, {1, 2}}}), Frame({{3, {2, 3}}})},
                  {"0:Began(1,1)", "0:Stationary(1,1) 1:Began(2,2)", "0:Moved(1,2) 1:Moved(2,3)",
                   "0:Ended(1,2) 1:Stationary(2,3)"}},
        PhaseCase{"ALiftedFingersIdIsFreeOnlyOnceItsEndedFrameIsOver",
                  {Frame({{1, {1, 1}}, {2, {2, 2}}}), Frame({{2, {2, 2}}, {3, {3, 3}}}),
                   Frame({{2, {2, 2}}, {3, {3, 3}}, {4, {4, 4}}})},
                  {"0:Began(1,1) 1:Began(2,2)", "0:Ended(1,1) 1:Stationary(2,2) 2:Began(3,3)",
                   "1:Stationary(2,2) 2:Stationary(3,3) 0:Began(4,4)"}},
        PhaseCase{"SameIdBackAfterItsEndedFrameIsANewTouch",
                  {Frame({{5, {10, 20}}}), Frame({{5, {10, 20}, true}}), Frame({{5, {50, 60}}})},
                  {"0:Began(10,20)", "0:Ended(10,20)", "0:Began(50,60)"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Tracker, DeltasCountFromTheLastFrameThatReportedTheTouch) {
  InputTracker tracker;
  Input input;
  tracker.Update(Frame({{1, {100, 100}}}), 1.0, input);
  EXPECT_EQ(input.GetTouch(0).deltaPosition, Vec2(0, 0));
  EXPECT_EQ(input.GetTouch(0).deltaTime, 0.0f);
  tracker.Update(Frame({{1, {130, 90}}}), 1.25, input);
  EXPECT_EQ(input.GetTouch(0).deltaPosition, Vec2(30, -10));
  EXPECT_FLOAT_EQ(input.GetTouch(0).deltaTime, 0.25f);
  tracker.Update(Frame({{1, {130, 90}}}), 1.5, input);
  EXPECT_EQ(input.GetTouch(0).deltaPosition, Vec2(0, 0)) << "a stationary touch moved nowhere";
  tracker.Update(Frame({{1, {140, 80}, true}}), 2.0, input);
  EXPECT_EQ(input.GetTouch(0).deltaPosition, Vec2(10, -10)) << "the lift position counts as a move";
  // Counted from the stationary frame at 1.5, not from the last move at 1.25: 2.0 - 1.5 = 0.5.
  // These times are exact in binary.
  EXPECT_FLOAT_EQ(input.GetTouch(0).deltaTime, 0.5f);
}

struct TapCase {
  const char* name;
  double secondGoesDownAfter;  // seconds after the first lifted
  Vec2 secondAt;
  int secondTapCount;
};

class TapCounts : public ::testing::TestWithParam<TapCase> {};

TEST_P(TapCounts, ContinueOnlyQuicklyAndNearby) {
  const TapCase& c = GetParam();
  InputTracker tracker(TapSettings{.seconds = 0.3, .pixels = 60});
  Input input;
  tracker.Update(Frame({{1, {500, 500}}}), 0.0, input);
  tracker.Update(Frame({{1, {500, 500}, true}}), 0.1, input);
  ASSERT_EQ(input.GetTouch(0).tapCount, 1);
  // A different contact id, so the tap count has to carry over by time and place alone.
  tracker.Update(Frame({{2, c.secondAt}}), 0.1 + c.secondGoesDownAfter, input);
  // The first touch ended in the frame before and is gone, so index 0 is the second tap.
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).tapCount, c.secondTapCount);
}

// The last two cases each break one limit only. QuickAndClose lands (30,20) away, about 36 pixels,
// within 60. It comes 0.35 s after the first finger went down but 0.25 s after it lifted, so it
// counts only if the 0.3 s run from the lift.
INSTANTIATE_TEST_SUITE_P(Tracker, TapCounts,
                         ::testing::Values(TapCase{"QuickAndClose", 0.25, {530, 520}, 2},
                                           TapCase{"TooLate", 0.4, {500, 500}, 1},
                                           TapCase{"TooFar", 0.1, {500, 600}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Tracker, AThirdQuickTapCountsThree) {
  InputTracker tracker;
  Input input;
  double now = 0;
  for (int tap = 1; tap <= 3; ++tap) {
    // The time advances inside the call: the taps go down at 0.05, 0.15 and 0.25, and each lifts
    // 0.05 later.
    tracker.Update(Frame({{tap, {200, 200}}}), now += 0.05, input);
    EXPECT_EQ(input.GetTouch(0).tapCount, tap);
    tracker.Update(Frame({{tap, {200, 200}, true}}), now += 0.05, input);
  }
}

// Focus lost with two fingers down: both cancel, and those fingers stay out, even when they lift,
// until they are back on the glass anew.
TEST(Tracker, CancelTakesEveryTouchAwayUntilTheFingersLift) {
  InputTracker tracker;
  Input input;
  std::vector<std::string> seen;
  auto step = [&](RawInputFrame raw, double now) {
    tracker.Update(raw, now, input);
    seen.push_back(Describe(input));
  };
  step(Frame({{1, {10, 10}}, {2, {20, 20}}}), 0.0);
  // Contact 1 has moved and 3 is new in this very frame. The touches still cancel where they last
  // were, (10,10) for the first, and 3 never begins.
  RawInputFrame cancel = Frame({{1, {11, 10}}, {2, {20, 20}}, {3, {30, 30}}});
  cancel.cancelTouches = true;
  step(cancel, 0.1);
  EXPECT_EQ(input.GetTouch(0).deltaPosition, Vec2(0, 0));
  EXPECT_FLOAT_EQ(input.GetTouch(1).deltaTime, 0.1f);
  step(Frame({{1, {12, 10}}, {2, {20, 20}}, {3, {30, 30}}}), 0.2);
  // A lift seen here must not pass for a tap between frames, which would report Began.
  step(Frame({{1, {12, 10}, true}, {2, {25, 20}}}), 0.3);  // 1 lifts, 3 is no longer listed
  step(Frame({{2, {25, 20}}, {3, {40, 40}}}), 0.4);          // 3 is down anew
  step(Frame({{2, {25, 20}, true}, {3, {40, 40}}}), 0.5);
  // Finger 0 now belongs to contact 3, so contact 1 comes back as finger 1.
  step(Frame({{1, {50, 50}}, {3, {40, 40}}}), 0.6);          // 1 is down anew
  EXPECT_EQ(seen, (std::vector<std::string>{"0:Began(10,10) 1:Began(20,20)", "0:Canceled(10,10) 1:Canceled(20,20)", "",
                                            "", "0:Began(40,40)", "0:Stationary(40,40)",
                                            "0:Stationary(40,40) 1:Began(50,50)"}));
}

TEST(Tracker, AFingerBeyondTheCapacityStaysOutUntilItLiftsAndIsToldOnce) {
  testsupport::LogCapture log;
  InputTracker tracker;
  Input input;
  RawInputFrame all;
  // The third value here is `down`, the opposite of Contact's `lifted`. The loop adds kMaxTouches
  // + 2 contacts, two more than fit.
  for (int i = 0; i <= Input::kMaxTouches + 1; ++i) all.AddContact({i, {float(i), 0}, true});
  for (int frame = 0; frame < 30; ++frame) tracker.Update(all, frame * kFrame, input);
  EXPECT_EQ(log.Count(LogSeverity::Warning), 1) << "one warning, not one a frame nor one a finger";
  // Drops the last contact, leaving ids 0 to kMaxTouches, one too many.
  all.contactCount = Input::kMaxTouches + 1;
  // A fresh tracker and Input, so that no touch or left-out finger carries over from the thirty
  // frames.
  tracker = InputTracker();
  input = Input();
  tracker.Update(all, 0.0, input);
  ASSERT_EQ(input.TouchCount(), Input::kMaxTouches);
  EXPECT_EQ(input.GetTouch(Input::kMaxTouches - 1).fingerId, Input::kMaxTouches - 1);

  // Finger 0 lifts: the one left out must not slip in now that there is room.
  RawInputFrame fewer;
  for (int i = 1; i <= Input::kMaxTouches; ++i) fewer.AddContact({i, {float(i), 0}, true});
  tracker.Update(fewer, 0.1, input);
  // The first update still lists finger 0 as Ended; only this one removes it and leaves a place
  // free.
  tracker.Update(fewer, 0.2, input);
  EXPECT_EQ(input.TouchCount(), Input::kMaxTouches - 1);

  // ...nor when it lifts.
  RawInputFrame lift;
  for (int i = 1; i < Input::kMaxTouches; ++i) lift.AddContact({i, {float(i), 0}, true});
  lift.AddContact({Input::kMaxTouches, {99, 0}, false});
  tracker.Update(lift, 0.3, input);
  EXPECT_EQ(input.TouchCount(), Input::kMaxTouches - 1);
  // The count alone could hide a swap, so this also checks that no touch began or ended.
  for (const Touch& t : input.Touches()) EXPECT_EQ(t.phase, TouchPhase::Stationary);

  // Down again, it is a touch like any other.
  lift.contacts[static_cast<size_t>(lift.contactCount - 1)].down = true;
  // The same frame again, with its last contact, the one left out so far, now down.
  tracker.Update(lift, 0.4, input);
  ASSERT_EQ(input.TouchCount(), Input::kMaxTouches);
  EXPECT_EQ(input.GetTouch(Input::kMaxTouches - 1).phase, TouchPhase::Began);
  // Last in the list because it began last, but with the finger id that the lifted finger 0 gave
  // up.
  EXPECT_EQ(input.GetTouch(Input::kMaxTouches - 1).fingerId, 0);
}

}  // namespace

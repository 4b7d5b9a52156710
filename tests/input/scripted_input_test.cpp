// The headless simulator's scripted input, played through the real frame loop and touch tracker:
// raw touches, and taps, holds and swipes with one and two fingers at a fine and a coarse step
// (positions, phases and the frame each finger lifts), cancelling, caller lines, a paused game.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/input_script_parser.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "tests/input/input_test_support.h"

using namespace engine;
using inputtest::Describe;

namespace {

// Frame n is played at about n/60 s, so t = 0.5 falls in frame 30 and t = 1.0 in frame 60; the
// frame numbers expected below rest on this.
constexpr float kFine = 1.0f / 60.0f;
// A quarter of a second is exact in binary, so frame times add up without rounding and a script
// time can fall exactly on a frame.
constexpr float kCoarse = 0.25f;

// A test with its own line kinds passes a parser that already knows them; the others use the
// default one.
InputScript ParseScript(const std::string& text, const InputScriptParser& parser = {}) {
  std::istringstream in(text);
  return parser.Parse(in, "test script");
}

// What a run left behind, one entry a frame in both vectors, so the same n picks a frame's input
// and its time.
struct Played {
  std::vector<Input> inputs;  // frame 1 is inputs[0]
  std::vector<double> times;  // the unscaled time each frame was played at
  // Counts from 1, as the timelines do. n must lie between 1 and the number of frames played,
  // since operator[] checks nothing and n = 0 would wrap to a huge index.
  const Input& frame(int n) const { return inputs[static_cast<size_t>(n - 1)]; }
  double time(int n) const { return times[static_cast<size_t>(n - 1)]; }
};

// Runs the script through a real World and keeps what the input system held after each step. The
// source is declared before the system that points at it, so it is destroyed after it.
Played Play(InputScript script, float step, int frames, float timeScale = 1.0f) {
  ScriptedInput source(std::move(script));
  World world;
  // Set before the first step so that it holds for every frame played.
  world.time().timeScale = timeScale;
  InputSystem system(&source);
  world.AddSystem(FramePhase::Input, &system);
  Played played;
  for (int f = 0; f < frames; ++f) {
    world.Step(step);
    played.inputs.push_back(system.input());
    // The recorded clock lets tests compute a position from the time a frame really had instead of
    // from f * step, which may round differently.
    played.times.push_back(world.time().unscaledTime);
  }
  // The system is destroyed before the world, being declared later, so it is unregistered first
  // and the world is never left with a dangling pointer.
  world.RemoveSystem(&system);
  return played;
}

// The frames as runs of equal touches: "<first>-<last>: <touches>" ("<n>: ..." for one frame).
std::vector<std::string> Timeline(const Played& played) {
  std::vector<std::string> runs;
  size_t first = 0;
  // The index goes one past the last frame so that the final run is closed by the same code as the
  // others. With no frames the loop never starts and the result is empty.
  for (size_t i = 1; i <= played.inputs.size(); ++i) {
    const std::string touches = Describe(played.inputs[first]);
    // The bounds check comes first, as inputs[i] does not exist on the closing pass.
    if (i < played.inputs.size() && Describe(played.inputs[i]) == touches) continue;
    // first counts from 0 and the labels from 1, while i is already one past the run. A run over
    // indices 30 to 34 has first = 30 and i = 35 and reads "31-35".
    const std::string frames = i - first == 1 ? std::to_string(first + 1) : std::to_string(first + 1) + "-" + std::to_string(i);
    runs.push_back(frames + ": " + touches);
    first = i;
  }
  return runs;
}

using Runs = std::vector<std::string>;

// ---- swipes -------------------------------------------------------------------------------------

// At 1/60 s a 0.2 s swipe from t = 0.5 goes down in frame 30, moves along the line by elapsed time
// in frames 31 to 41 and lifts at its end point in frame 42, the first frame at or after 0.7 s.
TEST(ScriptedSwipe, OneFingerAtAFineStepMovesByElapsedTimeAndLiftsAtItsEnd) {
  const Played p = Play(ParseScript(R"({"t":0.5,"gesture":"swipe","fingers":1,"from":[540,1200],"to":[540,400],"duration":0.2})"),
                        kFine, 45);
  // Frame 29 is still short of 0.5 s, so nothing may be down early.
  for (int f = 1; f < 30; ++f) EXPECT_EQ(p.frame(f).TouchCount(), 0) << "frame " << f;
  EXPECT_EQ(Describe(p.frame(30)), "0:Began(540,1200)");
  for (int f = 31; f <= 41; ++f) {
    SCOPED_TRACE(testing::Message() << "frame " << f);
    ASSERT_EQ(p.frame(f).TouchCount(), 1);
    const Touch& t = p.frame(f).GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_FLOAT_EQ(t.position.x, 540);
    // At 0.6 s, half of the 0.2 s has passed, so y is 1200 - 800 * 0.5 = 800. The tolerance takes
    // up the rounding of the summed frame times.
    EXPECT_NEAR(t.position.y, 1200 - 800 * (p.time(f) - 0.5) / 0.2, 0.01);
  }
  EXPECT_EQ(Describe(p.frame(42)), "0:Ended(540,400)");
  for (int f = 43; f <= 45; ++f) EXPECT_EQ(p.frame(f).TouchCount(), 0) << "frame " << f;
}

// One script line and the runs it must give. The name becomes part of the test's name, so it has
// to be unique and made of letters and digits.
struct CoarseSwipeCase {
  const char* name;
  const char* line;
  Runs timeline;
};

class CoarseSwipes : public ::testing::TestWithParam<CoarseSwipeCase> {};

// Progress counts from the line's own time, not from the frame the finger went down in. A 0.6 s
// swipe at t = 0.3 goes down in frame 2; at 0.75 s it is 0.45 / 0.6 = 3/4 along, which from
// (100,100) to (900,500) is (700,400); its end at 0.9 s shows in frame 4. A swipe of 0.1 s is over
// before frame 2, yet Began has to be seen first, so it lifts in frame 3.
TEST_P(CoarseSwipes, GoDownAtTheStartAndNeverLiftInThatFrame) {
  EXPECT_EQ(Timeline(Play(ParseScript(GetParam().line), kCoarse, 6)), GetParam().timeline);
}

// Frames at 0.25 s: 0.25, 0.5, 0.75, 1.0, 1.25, 1.5.
INSTANTIATE_TEST_SUITE_P(
    ScriptedSwipe, CoarseSwipes,
    ::testing::Values(
        CoarseSwipeCase{"MovesAlongTheLineBetweenFrames",
                        R"({"t":0.3,"gesture":"swipe","from":[100,100],"to":[900,500],"duration":0.6})",
                        {"1: ", "2: 0:Began(100,100)", "3: 0:Moved(700,400)", "4: 0:Ended(900,500)", "5-6: "}},
        CoarseSwipeCase{"ShorterThanAFrameStillGoesDownFirst",
                        R"({"t":0.3,"gesture":"swipe","from":[100,100],"to":[900,500],"duration":0.1})",
                        {"1: ", "2: 0:Began(100,100)", "3: 0:Ended(900,500)", "4-6: "}},
        CoarseSwipeCase{"EndingOnAFrameLiftsInThatFrame",
                        R"({"t":0.5,"gesture":"swipe","from":[100,100],"to":[900,500],"duration":0.5})",
                        {"1: ", "2: 0:Began(100,100)", "3: 0:Moved(500,300)", "4: 0:Ended(900,500)", "5-6: "}},
        CoarseSwipeCase{"NoDurationLiftsOnTheNextFrame",
                        R"({"t":0.5,"gesture":"swipe","from":[100,100],"to":[900,500],"duration":0})",
                        {"1: ", "2: 0:Began(100,100)", "3: 0:Ended(900,500)", "4-6: "}},
        CoarseSwipeCase{"TwoFingersHoldTheStillOneUntilTheFrameAfterTheLift",
                        R"({"t":0.5,"gesture":"swipe","fingers":2,"from":[540,1200],"to":[540,400],"duration":0.5,"still_at":[800,1000]})",
                        {"1: ", "2: 0:Began(800,1000) 1:Began(540,1200)", "3: 0:Stationary(800,1000) 1:Moved(540,800)",
                         "4: 0:Stationary(800,1000) 1:Ended(540,400)", "5: 0:Ended(800,1000)", "6: "}}),
    [](const auto& info) { return std::string(info.param.name); });

// The still finger takes id 0 and the swiping one id 1. The still one outlasts the swipe by one
// frame, so two fingers are down for the whole of the movement and its lift.
TEST(ScriptedSwipe, TwoFingersAtAFineStepKeepTheStillFingerBesideTheMovingOne) {
  const Played p = Play(ParseScript(R"({"t":0.5,"gesture":"swipe","fingers":2,"from":[540,1200],"to":[540,400],"duration":0.2})"),
                        kFine, 45);
  EXPECT_EQ(Describe(p.frame(30)), "0:Began(340,1200) 1:Began(540,1200)") << "200 px to the left by default";
  for (int f = 31; f <= 41; ++f) {
    SCOPED_TRACE(testing::Message() << "frame " << f);
    ASSERT_EQ(p.frame(f).TouchCount(), 2);
    // The first 24 characters cover the still finger and the id of the next one. The rest of the
    // text changes each frame with the moving position, which is checked separately below.
    EXPECT_EQ(Describe(p.frame(f)).substr(0, 24), "0:Stationary(340,1200) 1");
    EXPECT_EQ(p.frame(f).GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_NEAR(p.frame(f).GetTouch(1).position.y, 1200 - 800 * (p.time(f) - 0.5) / 0.2, 0.01);
  }
  EXPECT_EQ(Describe(p.frame(42)), "0:Stationary(340,1200) 1:Ended(540,400)");
  EXPECT_EQ(Describe(p.frame(43)), "0:Ended(340,1200)");
  EXPECT_EQ(Describe(p.frame(44)), "");
}

// The usual place, 200 px to the left, would be x = 150 - 200 = -50, so the finger goes to 150 +
// 200 = 350 at the same height.
TEST(ScriptedSwipe, NearTheLeftEdgeTheStillFingerGoesToTheRight) {
  const Played p = Play(ParseScript(R"({"t":0.25,"gesture":"swipe","fingers":2,"from":[150,600],"to":[150,100],"duration":0.25})"),
                        kCoarse, 1);
  EXPECT_EQ(Describe(p.frame(1)), "0:Began(350,600) 1:Began(150,600)");
}

// ---- taps and holds -----------------------------------------------------------------------------

struct PressCase {
  const char* name;
  const char* line;
  float step;
  // Long enough to run past the lift, so that the last run proves the screen is empty again.
  int frames;
  Runs timeline;
};

class Presses : public ::testing::TestWithParam<PressCase> {};

// A press lifts in the first frame at or after its time plus its duration. The 0.8 s hold from t =
// 1.0 ends at 1.8 s: frame 108 at the fine step, but frame 8 (2.0 s) at the coarse one, as frame 7
// is only at 1.75 s. A tap without a duration lifts in the frame after it went down.
TEST_P(Presses, StayPutAndLiftOnTime) {
  const PressCase& c = GetParam();
  EXPECT_EQ(Timeline(Play(ParseScript(c.line), c.step, c.frames)), c.timeline);
}

INSTANTIATE_TEST_SUITE_P(
    Scripted, Presses,
    ::testing::Values(
        PressCase{"TapAtAFineStep", R"({"t":0.5,"gesture":"tap","fingers":1,"at":[540,900]})", kFine, 33,
                  {"1-29: ", "30: 0:Began(540,900)", "31: 0:Ended(540,900)", "32-33: "}},
        PressCase{"TapAtACoarseStep", R"({"t":0.3,"gesture":"tap","at":[540,900]})", kCoarse, 4,
                  {"1: ", "2: 0:Began(540,900)", "3: 0:Ended(540,900)", "4: "}},
        PressCase{"TapWithADuration", R"({"t":0.5,"gesture":"tap","at":[540,900],"duration":0.1})", kFine, 38,
                  {"1-29: ", "30: 0:Began(540,900)", "31-35: 0:Stationary(540,900)", "36: 0:Ended(540,900)", "37-38: "}},
        PressCase{"TwoFingerTap", R"({"t":0.5,"gesture":"tap","fingers":2,"at":[540,900],"still_at":[700,900]})", kFine, 33,
                  {"1-29: ", "30: 0:Began(700,900) 1:Began(540,900)", "31: 0:Stationary(700,900) 1:Ended(540,900)",
                   "32: 0:Ended(700,900)", "33: "}},
        PressCase{"HoldAtAFineStep", R"({"t":1.0,"gesture":"hold","fingers":1,"at":[540,900],"duration":0.8})", kFine, 110,
                  {"1-59: ", "60: 0:Began(540,900)", "61-107: 0:Stationary(540,900)", "108: 0:Ended(540,900)", "109-110: "}},
        PressCase{"HoldAtACoarseStep", R"({"t":1.0,"gesture":"hold","at":[540,900],"duration":0.8})", kCoarse, 9,
                  {"1-3: ", "4: 0:Began(540,900)", "5-7: 0:Stationary(540,900)", "8: 0:Ended(540,900)", "9: "}},
        PressCase{"TwoFingerHoldAtACoarseStep", R"({"t":1.0,"gesture":"hold","fingers":2,"at":[540,900],"duration":0.5})",
                  kCoarse, 8,
                  {"1-3: ", "4: 0:Began(340,900) 1:Began(540,900)", "5: 0:Stationary(340,900) 1:Stationary(540,900)",
                   "6: 0:Stationary(340,900) 1:Ended(540,900)", "7: 0:Ended(340,900)", "8: "}}),
    [](const auto& info) { return std::string(info.param.name); });

// The hold lasts from 0.25 s to 1.0 s and the tap begins and ends inside it. Each gesture gets its
// own finger id, and the tap's lift in frame 3 leaves the hold untouched.
TEST(Scripted, OverlappingGesturesAreSeparateFingers) {
  const Played p = Play(ParseScript(R"({"t":0.25,"gesture":"hold","at":[100,100],"duration":0.75}
{"t":0.5,"gesture":"tap","at":[900,900]})"),
                        kCoarse, 5);
  EXPECT_EQ(Timeline(p), (Runs{"1: 0:Began(100,100)", "2: 0:Stationary(100,100) 1:Began(900,900)",
                               "3: 0:Stationary(100,100) 1:Ended(900,900)", "4: 0:Ended(100,100)", "5: "}));
}

// Scripts run on unscaled time. With a time scale of 0 the scaled clock stands still, and a script
// timed by it would never reach t = 0.5.
TEST(Scripted, GesturesPlayOnThroughAPause) {
  const Played p = Play(ParseScript(R"({"t":0.5,"gesture":"tap","at":[540,900]})"), kCoarse, 4, /*timeScale=*/0.0f);
  EXPECT_EQ(Timeline(p), (Runs{"1: ", "2: 0:Began(540,900)", "3: 0:Ended(540,900)", "4: "}));
}

// ---- raw touches --------------------------------------------------------------------------------

TEST(ScriptedTouch, PhasesFollowTheLines) {
  // The script's ids 3 and 7 both come out as finger 0, because the first has left before the
  // second begins. A touch stays where it was in a frame without a line, as in frame 4, and a line
  // without a position keeps the last one, so the second touch lifts at (5,5).
  const Played p = Play(ParseScript(R"({"t":0.25,"touch":{"id":3,"phase":"began","x":100,"y":200}}
{"t":0.5,"touch":{"id":3,"phase":"moved","x":150,"y":250}}
{"t":0.75,"touch":{"id":3,"phase":"stationary"}}
{"t":1.25,"touch":{"id":3,"phase":"ended","x":160,"y":260}}
{"t":1.5,"touch":{"id":7,"phase":"began","x":5,"y":5}}
{"t":1.75,"touch":{"id":7,"phase":"ended"}})"),
                        kCoarse, 8);
  EXPECT_EQ(Timeline(p), (Runs{"1: 0:Began(100,200)", "2: 0:Moved(150,250)", "3-4: 0:Stationary(150,250)",
                               "5: 0:Ended(160,260)", "6: 0:Began(5,5)", "7: 0:Ended(5,5)", "8: "}));
}

// Both lines fall between frames 1 and 2. Frame 2 shows the start and the lift is held back to
// frame 3, otherwise the touch would be lost or end unseen.
TEST(ScriptedTouch, BeganAndEndedInOneFrameStillShowsAsATap) {
  const Played p = Play(ParseScript(R"({"t":0.3,"touch":{"id":0,"phase":"began","x":100,"y":200}}
{"t":0.4,"touch":{"id":0,"phase":"ended"}})"),
                        kCoarse, 4);
  EXPECT_EQ(Timeline(p), (Runs{"1: ", "2: 0:Began(100,200)", "3: 0:Ended(100,200)", "4: "}));
}

// One canceled line takes away every touch, not just the id it names. The swipe cancels at
// (540,1000), where frame 2 left it, and not at y = 800, where 0.75 s would have put it. It does
// not come back although it had until 1.25 s to run, and the later tap starts afresh as finger 0.
TEST(ScriptedTouch, CancelTakesTheTouchesAndGesturesInFlightAway) {
  const Played p = Play(ParseScript(R"({"t":0.25,"touch":{"id":0,"phase":"began","x":100,"y":200}}
{"t":0.25,"gesture":"swipe","from":[540,1200],"to":[540,400],"duration":1.0}
{"t":0.75,"touch":{"id":0,"phase":"canceled"}}
{"t":1.0,"gesture":"tap","at":[10,10]})"),
                        kCoarse, 7);
  EXPECT_EQ(Timeline(p), (Runs{"1: 0:Began(100,200) 1:Began(540,1200)", "2: 0:Stationary(100,200) 1:Moved(540,1000)",
                               "3: 0:Canceled(100,200) 1:Canceled(540,1000)", "4: 0:Began(10,10)", "5: 0:Ended(10,10)",
                               "6-7: "}));
}

// ---- caller lines -------------------------------------------------------------------------------

TEST(Scripted, CallerLinesRunOnceInTheFrameTheirTimeComes) {
  InputScriptParser parser;
  std::vector<std::string> ran;
  std::vector<double> at;
  parser.AddLineKind("say", [&](const nlohmann::json& line) -> ScriptAction {
    const std::string word = line.at("say").get<std::string>();
    // The word is captured by value because the handler's local is gone when the action runs; ran
    // outlives the source and can be held by reference.
    return [&ran, word] { ran.push_back(word); };
  });
  ScriptedInput source(ParseScript(R"({"t":0.25,"say":"one"}
{"t":0.6,"say":"two"}
{"t":0.6,"say":"three"})",
                                   parser));
  // The source is polled directly with a clock of its own, as running actions needs neither a
  // world nor a tracker.
  Time time;
  std::vector<std::vector<std::string>> perFrame;
  for (int f = 0; f < 4; ++f) {
    time.Advance(kCoarse);
    RawInputFrame frame;
    source.Poll(time, frame);
    // Taking a copy and then clearing leaves each entry with only what ran in that frame, so an
    // action that ran twice would show up again in a later one.
    perFrame.push_back(ran);
    ran.clear();
  }
  // Both lines at 0.6 s wait for frame 3 (0.75 s) and run there in the order they were written.
  EXPECT_EQ(perFrame, (std::vector<std::vector<std::string>>{{"one"}, {}, {"two", "three"}, {}}));
}

}  // namespace

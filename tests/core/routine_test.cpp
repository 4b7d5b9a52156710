// Timed routines: which wait ends on which frame, under a paused time scale, and how a routine ends
// early (its locals destructed, nothing after its wait run).
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "tests/core/core_test_support.h"

using namespace engine;

namespace {

// Frames of exactly 1/8 s, so wait lengths fall on frame boundaries without rounding doubt.
constexpr float kFrame = 0.125f;

struct Runner : Component {
  std::vector<std::string> notes;
  int localsDestructed = 0;
  bool flag = false;
  uint64_t Frame() const { return world().time().frameCount; }
  // Stamps the text with the current frame, as in "real@4". The count is 0 until the first Step,
  // so a note made before it ends in "@0".
  void Note(const std::string& what) { notes.push_back(what + "@" + std::to_string(Frame())); }
};

// Counts its own destruction: the proof that a routine's frame was destroyed with its locals.
struct LocalGuard {
  // Borrowed, so the counter has to outlive the routine that holds the guard.
  int* count;
  ~LocalGuard() { ++*count; }
};

Runner& MakeRunner(World& world, const char* name = "Runner") { return world.CreateObject(name).AddComponent<Runner>(); }

void StepFrames(World& world, int frames) {
  for (int i = 0; i < frames; ++i) world.Step(kFrame);
}

}  // namespace

// Two waits of equal length, one on scaled and one on real time. At 1/8 s a frame the real one is
// over after 4 frames. The scaled one gains nothing in 100 frames at scale 0 and needs 4 more at
// scale 1, hence frame 104.
TEST(Routines, ScaledWaitsStandStillAtTimeScaleZeroWhileRealTimeWaitsRunOn) {
  World world;
  Runner& r = MakeRunner(world);
  // The runner comes in as a parameter and not as a capture. A coroutine keeps its parameters in
  // its own frame, but captures stay in the lambda object, a temporary that is gone once this
  // statement ends, while the routine is still waiting.
  r.StartRoutine([](Runner& self) -> Routine {
    co_await Seconds{0.5f};
    self.Note("scaled");
  }(r));
  r.StartRoutine([](Runner& self) -> Routine {
    co_await RealSeconds{0.5f};
    self.Note("real");
  }(r));
  world.time().timeScale = 0;
  StepFrames(world, 100);
  EXPECT_EQ(r.notes, std::vector<std::string>{"real@4"});
  world.time().timeScale = 1;
  StepFrames(world, 4);
  EXPECT_EQ(r.notes, (std::vector<std::string>{"real@4", "scaled@104"}));
}

// At half scale a frame adds 1/16 s of scaled time, so 0.5 s takes 8 frames. The two frames after
// that show that the routine notes only once.
TEST(Routines, HalfTimeScaleDoublesAScaledWait) {
  World world;
  Runner& r = MakeRunner(world);
  world.time().timeScale = 0.5f;
  r.StartRoutine([](Runner& self) -> Routine {
    co_await Seconds{0.5f};
    self.Note("scaled");
  }(r));
  StepFrames(world, 10);
  EXPECT_EQ(r.notes, std::vector<std::string>{"scaled@8"});
}

namespace {
struct WaitCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture and must get everything
  // from the Runner parameter.
  Routine (*make)(Runner&);
  uint64_t resumesOnFrame;  // started on frame 1
};
void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }
class WaitEnds : public ::testing::TestWithParam<WaitCase> {};
}  // namespace

// Started during frame 1; no wait ends in the frame it began.
TEST_P(WaitEnds, OnItsFrame) {
  World world;
  Runner& r = MakeRunner(world);
  world.Step(kFrame);
  r.StartRoutine(GetParam().make(r));
  // Runs up to frame 9, well past the latest expected frame, so a routine that resumed twice would
  // leave a second note.
  StepFrames(world, 8);
  EXPECT_EQ(r.notes, std::vector<std::string>{"resumed@" + std::to_string(GetParam().resumesOnFrame)});
}

// The frames follow from starting on frame 1: 0.5 s is 4 frames and ends on 5, 0.25 s is 2 frames
// and ends on 3. A wait of zero seconds is not skipped but costs one frame, like NextFrame.
INSTANTIATE_TEST_SUITE_P(Routines, WaitEnds,
                         ::testing::Values(WaitCase{"NextFrame",
                                                    [](Runner& r) -> Routine {
                                                      co_await NextFrame{};
                                                      r.Note("resumed");
                                                    },
                                                    2},
                                           WaitCase{"HalfAScaledSecond",
                                                    [](Runner& r) -> Routine {
                                                      co_await Seconds{0.5f};
                                                      r.Note("resumed");
                                                    },
                                                    5},
                                           WaitCase{"AQuarterOfARealSecond",
                                                    [](Runner& r) -> Routine {
                                                      co_await RealSeconds{0.25f};
                                                      r.Note("resumed");
                                                    },
                                                    3},
                                           WaitCase{"ZeroScaledSeconds",
                                                    [](Runner& r) -> Routine {
                                                      co_await Seconds{0};
                                                      r.Note("resumed");
                                                    },
                                                    2}),
                         [](const ::testing::TestParamInfo<WaitCase>& info) { return std::string(info.param.name); });

TEST(Routines, UntilResumesOnTheFrameItsConditionHoldsAndDoesNotWaitIfItAlreadyDoes) {
  World world;
  Runner& r = MakeRunner(world);
  r.StartRoutine([](Runner& self) -> Routine {
    co_await Until{[&self] { return self.flag; }};
    self.Note("flag");
    // The condition holds already, so the routine runs straight on and both notes carry frame 4.
    co_await Until{[] { return true; }};
    self.Note("already");
  }(r));
  StepFrames(world, 3);
  EXPECT_TRUE(r.notes.empty());
  r.flag = true;  // seen by the routines step of the next frame
  StepFrames(world, 1);
  EXPECT_EQ(r.notes, (std::vector<std::string>{"flag@4", "already@4"}));
}

// slow ends on frame 2, and its waiter resumes in that same frame. never can end only by being
// stopped, which happens after frame 3, so its waiter goes on in frame 4: being stopped counts as
// being over.
TEST(Routines, WaitForResumesWhenTheOtherRoutineFinishesOrIsStopped) {
  World world;
  Runner& r = MakeRunner(world);
  RoutineHandle slow = r.StartRoutine([](Runner& self) -> Routine {
    co_await Seconds{0.25f};
    self.Note("slow");
  }(r));
  RoutineHandle never = r.StartRoutine([](Runner&) -> Routine {
    co_await Until{[] { return false; }};
  }(r));
  // Having no captures, this lambda can start several routines. The name is taken by value, so
  // each routine owns its text while it waits.
  auto waitFor = [](Runner& self, RoutineHandle other, std::string name) -> Routine {
    co_await WaitFor{other};
    self.Note(name);
  };
  r.StartRoutine(waitFor(r, slow, "after-slow"));
  r.StartRoutine(waitFor(r, never, "after-never"));
  StepFrames(world, 3);
  EXPECT_EQ(r.notes, (std::vector<std::string>{"slow@2", "after-slow@2"}));
  EXPECT_FALSE(r.IsRunning(slow));
  EXPECT_TRUE(r.IsRunning(never));
  r.StopRoutine(never);
  StepFrames(world, 1);
  EXPECT_EQ(r.notes.back(), "after-never@4");
}

// StartRoutine runs the body up to its first wait before it returns. With no wait the routine is
// over by then, and its note reads frame 0.
TEST(Routines, ARoutineFinishingAtOnceReadsAsNotRunning) {
  World world;
  Runner& r = MakeRunner(world);
  RoutineHandle h = r.StartRoutine([](Runner& self) -> Routine {
    self.Note("ran");
    // Makes the lambda a coroutine, which without any co_ keyword it would not be.
    co_return;
  }(r));
  EXPECT_TRUE(h) << "a started routine has a handle even once it is over";
  EXPECT_FALSE(r.IsRunning(h));
  EXPECT_EQ(r.notes, std::vector<std::string>{"ran@0"});
}

// Not even the part before a first wait runs, and the empty handle tells the caller that nothing
// was started.
TEST(Routines, StartingOnAnInactiveObjectRunsNothing) {
  World world;
  Runner& r = MakeRunner(world);
  r.gameObject().SetActive(false);
  RoutineHandle h = r.StartRoutine([](Runner& self) -> Routine {
    self.Note("ran");
    co_return;
  }(r));
  EXPECT_FALSE(h);
  EXPECT_TRUE(r.notes.empty());
}

TEST(Routines, ARoutineStartedByARoutineWaitsForTheNextFrame) {
  World world;
  Runner& r = MakeRunner(world);
  r.StartRoutine([](Runner& self) -> Routine {
    co_await NextFrame{};
    // The inner routine runs to its first wait at once, on frame 1, but that wait is not looked at
    // again in the same frame. Its parameter refers to the runner itself, so it does not depend on
    // the outer routine, which ends right after this.
    self.StartRoutine([](Runner& inner) -> Routine {
      inner.Note("inner-start");
      co_await NextFrame{};
      inner.Note("inner-resumed");
    }(self));
  }(r));
  StepFrames(world, 2);
  EXPECT_EQ(r.notes, (std::vector<std::string>{"inner-start@1", "inner-resumed@2"}));
}

// ---- ending early -----------------------------------------------------------------------------------

namespace {
struct EndCase {
  const char* name;
  // Gets the routine's handle as well, though only StopRoutine needs it; the other ways to end it
  // go through the component, its object or a parent.
  std::function<void(World&, Runner&, RoutineHandle)> end;
};
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }
class RoutineEndedBy : public ::testing::TestWithParam<EndCase> {};

// Kept by the test rather than by the component, which some cases destroy.
struct Outcome {
  int localsDestructed = 0;
  bool ranAfterWait = false;
};

// Its wait outlasts the frame in which a deferred destruction takes effect.
Routine GuardedWait(Outcome& out) {
  LocalGuard guard{&out.localsDestructed};
  co_await Seconds{0.5f};
  out.ranAfterWait = true;
}
}  // namespace

TEST_P(RoutineEndedBy, DestructsItsLocalsAndRunsNothingAfterItsWait) {
  World world;
  Runner& r = MakeRunner(world);
  Runner& keeper = MakeRunner(world, "Keeper");  // asks about the routine once r may be gone
  Outcome out;
  RoutineHandle h = r.StartRoutine(GuardedWait(out));
  // A routine that cannot finish by itself, as a control: ending r's routine must not touch those
  // of other components.
  RoutineHandle other = keeper.StartRoutine([](Runner&) -> Routine { co_await Until{[] { return false; }}; }(keeper));
  world.Step(kFrame);
  // If the routine were over already, the checks below would say nothing about how it was ended.
  ASSERT_TRUE(keeper.IsRunning(h));

  GetParam().end(world, r, h);
  world.Step(kFrame);  // deferred destruction happens at the end of this frame
  EXPECT_EQ(out.localsDestructed, 1);
  EXPECT_FALSE(keeper.IsRunning(h));
  EXPECT_TRUE(keeper.IsRunning(other)) << "another component's routine goes on";
  StepFrames(world, 4);  // well past the end of the wait
  EXPECT_FALSE(out.ranAfterWait);
  // Checked again to show that the routine's frame is not destroyed a second time later on.
  EXPECT_EQ(out.localsDestructed, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Routines, RoutineEndedBy,
    ::testing::Values(EndCase{"StopAllRoutines", [](World&, Runner& r, RoutineHandle) { r.StopAllRoutines(); }},
                      EndCase{"StopRoutine", [](World&, Runner& r, RoutineHandle h) { r.StopRoutine(h); }},
                      EndCase{"DeactivatingItsObject",
                              [](World&, Runner& r, RoutineHandle) { r.gameObject().SetActive(false); }},
                      EndCase{"DeactivatingAParent",
                              [](World& w, Runner& r, RoutineHandle) {
                                GameObject& parent = w.CreateObject("Parent");
                                r.transform().SetParent(&parent.transform());
                                // The runner's own flag stays on. What ends the routine is that
                                // the object is no longer active beneath its parent.
                                parent.SetActive(false);
                              }},
                      EndCase{"DestroyingItsObject", [](World& w, Runner& r, RoutineHandle) { w.Destroy(r.gameObject()); }},
                      EndCase{"DestroyingTheComponent", [](World& w, Runner& r, RoutineHandle) { w.Destroy(r); }}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

// A routine that switches off its own object is not cut short in the middle of its code, as
// destroying a coroutine that is running is undefined. It goes on to its next wait and is
// destroyed there, still in frame 1.
TEST(Routines, ARoutineThatDeactivatesItsOwnObjectEndsAtItsWait) {
  World world;
  Runner& r = MakeRunner(world);
  Outcome out;
  r.StartRoutine([](Runner& self, Outcome& o) -> Routine {
    LocalGuard guard{&o.localsDestructed};
    co_await NextFrame{};
    self.gameObject().SetActive(false);
    self.Note("went-on-to-its-wait");
    co_await NextFrame{};
    o.ranAfterWait = true;
  }(r, out));
  StepFrames(world, 1);
  EXPECT_EQ(r.notes, std::vector<std::string>{"went-on-to-its-wait@1"});
  EXPECT_EQ(out.localsDestructed, 1);
  // Three frames would be enough for the NextFrame wait to end if the routine were still there.
  r.gameObject().SetActive(true);
  StepFrames(world, 3);
  EXPECT_FALSE(out.ranAfterWait) << "reactivation does not bring a routine back";
}

TEST(Routines, DestroyingTheWorldEndsItsRoutines) {
  // Declared outside the world's scope because the guard writes to it while the world is being
  // destroyed.
  Outcome out;
  {
    World world;
    Runner& r = MakeRunner(world);
    r.StartRoutine(GuardedWait(out));
    world.Step(kFrame);
  }
  EXPECT_EQ(out.localsDestructed, 1);
  EXPECT_FALSE(out.ranAfterWait);
}

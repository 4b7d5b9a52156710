// Delayed calls by name: when they fire (also on inactive objects), repeating, cancelling and asking.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "tests/core/core_test_support.h"
#include "tests/support/log_capture.h"

using namespace engine;
using coretest::Probe;
using coretest::TakeJournal;
using Lines = std::vector<std::string>;

namespace {

constexpr float kFrame = 0.125f;  // exact in binary, so due times fall on frame boundaries

// Each test starts with a running probe whose first frame is over and an empty journal, so frame 1
// in FramesOf is the first step the test itself causes.
class DelayedCalls : public ::testing::Test {
 protected:
  void SetUp() override {
    probe = &coretest::MakeProbe(world, "P", "p");
    // Gets creation, activation and the first frame out of the way before any call is timed.
    world.Step(kFrame);
    TakeJournal();
  }
  // Steps `frames` frames; returns those (counted from 1) on which "p.<what>" was written.
  std::vector<int> FramesOf(const std::string& what, int frames) {
    // The journal is emptied on every frame and lines other than the wanted one are dropped, so a
    // second FramesOf cannot find what happened during the first.
    std::vector<int> on;
    for (int f = 1; f <= frames; ++f) {
      world.Step(kFrame);
      for (const std::string& line : TakeJournal())
        if (line == "p." + what) on.push_back(f);
    }
    return on;
  }
  World world;
  Probe* probe = nullptr;
};

}  // namespace

TEST_F(DelayedCalls, FireAfterTheirDelayEvenOnAnInactiveObject) {
  probe->Invoke("Ping", 0.5f);
  probe->gameObject().SetActive(false);
  TakeJournal();
  // 0.5 s at 0.125 s a frame is due on frame 4. The further frames up to 8 would reveal a repeat.
  EXPECT_EQ(FramesOf("ping", 8), std::vector<int>{4});
  EXPECT_FALSE(probe->IsInvoking("Ping")) << "a single call is over once it fired";
}

TEST_F(DelayedCalls, RepeatAtTheirRateUntilCancelled) {
  probe->InvokeRepeating("Ping", 0.25f, 0.5f);
  // The first call comes after 0.25 s, on frame 2, and then one every 0.5 s, which is 4 frames: 6
  // and 10.
  EXPECT_EQ(FramesOf("ping", 12), (std::vector<int>{2, 6, 10}));
  EXPECT_TRUE(probe->IsInvoking("Ping"));
  probe->CancelInvoke("Ping");
  EXPECT_EQ(FramesOf("ping", 8), std::vector<int>{});
}

TEST_F(DelayedCalls, ACallMadeDuringAFrameWithNoDelayRunsOnTheNextFrame) {
  probe->onUpdate = [](Probe& self) {
    self.onUpdate = nullptr;
    self.Invoke("Ping", 0);
  };
  // The hook makes the call during frame 1. A delay of 0 does not let it run within that same
  // frame, so it comes on frame 2.
  EXPECT_EQ(FramesOf("ping", 3), std::vector<int>{2});
}

TEST_F(DelayedCalls, StandStillWhileTimeIsPaused) {
  probe->Invoke("Ping", 0.25f);
  world.time().timeScale = 0;
  // With a time scale of 0 the ten frames take nothing off the delay. The full 0.25 s is still to
  // come afterwards, hence frame 2 of the next window.
  EXPECT_EQ(FramesOf("ping", 10), std::vector<int>{});
  world.time().timeScale = 1;
  EXPECT_EQ(FramesOf("ping", 3), std::vector<int>{2});
}

TEST_F(DelayedCalls, CancelByNameLeavesTheOthersAndCancelAllEndsEveryOne) {
  probe->Invoke("Ping", 0.25f);
  probe->InvokeRepeating("Pong", 0.25f, 0.25f);
  EXPECT_TRUE(probe->IsInvoking());

  probe->CancelInvoke("Ping");
  EXPECT_FALSE(probe->IsInvoking("Ping"));
  EXPECT_TRUE(probe->IsInvoking("Pong"));
  EXPECT_TRUE(probe->IsInvoking());
  EXPECT_EQ(FramesOf("ping", 4), std::vector<int>{});
  // Pong is due every 2 frames. Frames 2 and 4 fell in the window above, and its next call, on
  // frame 6, is the second frame of this one.
  EXPECT_EQ(FramesOf("pong", 2), std::vector<int>{2}) << "counted from this second window";

  probe->CancelInvoke();
  EXPECT_FALSE(probe->IsInvoking("Pong"));
  EXPECT_FALSE(probe->IsInvoking());
  EXPECT_EQ(FramesOf("pong", 4), std::vector<int>{});
}

namespace {
// Counts its calls and ends the repetition from within the second one, while the world is still
// running that call.
struct Ticker : Component {
  int ticks = 0;
  void Tick() {
    if (++ticks == 2) CancelInvoke("Tick");
  }
};
}  // namespace

TEST_F(DelayedCalls, ARepeatingCallMayCancelItselfFromInsideItsCall) {
  // The registry is global, so the static keeps the type from being registered again if the test
  // runs more than once in a process.
  static const bool registered = [] {
    TypeRegistry::Global().Component<Ticker>("DelayedCallTicker").Operation("Tick", &Ticker::Tick);
    return true;
  }();
  (void)registered;
  Ticker& t = world.CreateObject("T").AddComponent<Ticker>();
  t.InvokeRepeating("Tick", kFrame, kFrame);
  // One call is due on each of the six frames, so a cancel that came to nothing would give more
  // than 2 ticks.
  for (int i = 0; i < 6; ++i) world.Step(kFrame);
  EXPECT_EQ(t.ticks, 2);
  EXPECT_FALSE(t.IsInvoking("Tick"));
}

TEST_F(DelayedCalls, EndWithTheirComponent) {
  probe->Invoke("Ping", 0.25f);
  world.Destroy(probe->gameObject());
  // Only the world and the journal are used from here on, as the probe went with its object.
  EXPECT_EQ(FramesOf("ping", 4), std::vector<int>{});
}

TEST_F(DelayedCalls, AnOperationTheComponentDoesNotOfferIsRefusedWithAnError) {
  testsupport::LogCapture errors;
  probe->Invoke("Fly", 0.1f);
  EXPECT_FALSE(probe->IsInvoking("Fly"));
  EXPECT_FALSE(probe->IsInvoking());
  ASSERT_EQ(errors.Errors().size(), 1u);
  // The message names the object, "P", and not the probe's label, "p".
  EXPECT_EQ(errors.Errors()[0], "P: no operation \"Fly\" to call later");
}

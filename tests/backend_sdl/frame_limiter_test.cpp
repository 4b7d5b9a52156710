#include "engine/backends/sdl/frame_limiter.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// A clock that only moves when told to: by the work a test says a frame took, or by sleeping.
class FakeClock final : public FrameClock {
 public:
  double Now() override { return now; }
  void SleepUntil(double seconds) override {
    sleeps.push_back(seconds);
    if (seconds > now) now = seconds + oversleep;
  }
  double now = 100.0;
  double oversleep = 0.0;
  std::vector<double> sleeps;
};

constexpr double kPeriod = 1.0 / 60.0;

TEST(FrameLimiter, SleepsUntilEachFramesDeadline) {
  FakeClock clock;
  FrameLimiter limiter(60.0, clock);
  clock.now += 0.004;  // a quick frame
  EXPECT_NEAR(limiter.WaitForNextFrame(), kPeriod, 1e-9);
  ASSERT_EQ(clock.sleeps.size(), 1u);
  EXPECT_NEAR(clock.sleeps[0], 100.0 + kPeriod, 1e-9);
}

TEST(FrameLimiter, OversleepingDoesNotAddUpOverFrames) {
  FakeClock clock;
  clock.oversleep = 0.001;
  FrameLimiter limiter(60.0, clock);
  for (int i = 0; i < 60; ++i) {
    clock.now += 0.002;
    limiter.WaitForNextFrame();
  }
  // Sixty frames take one second plus a single oversleep, not sixty of them.
  EXPECT_NEAR(clock.now, 100.0 + 1.0 + 0.001, 1e-6);
}

TEST(FrameLimiter, ASlowFrameIsNotFollowedByARushToCatchUp) {
  FakeClock clock;
  FrameLimiter limiter(60.0, clock);
  clock.now += 0.25;  // a hitch
  EXPECT_NEAR(limiter.WaitForNextFrame(), 0.25, 1e-9);
  EXPECT_TRUE(clock.sleeps.empty());
  clock.now += 0.001;
  EXPECT_NEAR(limiter.WaitForNextFrame(), kPeriod, 1e-9);  // a full period after the hitch
}

TEST(FrameLimiter, AFrameJustOverItsDeadlineKeepsTheSchedule) {
  FakeClock clock;
  FrameLimiter limiter(60.0, clock);
  clock.now += kPeriod + 0.002;
  limiter.WaitForNextFrame();
  clock.now += 0.001;
  limiter.WaitForNextFrame();
  // The second frame ends on its own deadline, two periods from the start, making up the lost time.
  EXPECT_NEAR(clock.now, 100.0 + 2 * kPeriod, 1e-9);
}

}  // namespace

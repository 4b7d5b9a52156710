// The frame's Input as game code reads it through the InputSystem: mouse buttons down / held / up,
// any key and the back key for the one frame they went down, Input::Current(), a frame with no source.
#include <gtest/gtest.h>

#include <deque>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "tests/input/input_test_support.h"
#include "tests/support/log_capture.h"

using namespace engine;
using inputtest::Describe;
using inputtest::Frame;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Hands out prepared frames, one a poll; empty ones once they run out.
class QueuedSource : public InputSource {
 public:
  void Poll(const Time& time, RawInputFrame& frame) override {
    // Noted before the queue is checked, so a poll counts even when there is no frame left to hand
    // out.
    polledAt.push_back(time.unscaledTime);
    if (frames.empty()) return;
    frame = frames.front();
    frames.pop_front();
  }
  std::deque<RawInputFrame> frames;
  std::vector<double> polledAt;
};

// A frame with the mouse present and one bit set for each held button, at the position of its enum
// value: Left alone gives 1. The frame says only what is held; going down and coming up are worked
// out from the frame before.
RawInputFrame Mouse(Vec2 at, std::initializer_list<MouseButton> held) {
  RawInputFrame frame;
  frame.mousePresent = true;
  frame.mousePosition = at;
  for (MouseButton b : held) frame.mouseButtons |= static_cast<uint8_t>(1u << static_cast<int>(b));
  return frame;
}

// The system keeps a pointer to `source`, so `source` is declared first and outlives it. `world`
// outlives both, which is why TearDown takes the system out before the members go.
class InputSystemTest : public ::testing::Test {
 protected:
  void SetUp() override { world.AddSystem(FramePhase::Input, &system); }
  void TearDown() override { world.RemoveSystem(&system); }
  // Steps one frame and returns the live Input, not a copy of it, so read the result before
  // calling this again.
  const Input& Next() {
    world.Step(kFrame);
    return Input::Current();
  }
  World world;
  QueuedSource source;
  InputSystem system{&source};
};

// The first frame holds nothing, so the press in the second is a real change.
TEST_F(InputSystemTest, MouseButtonsGoDownAreHeldAndComeUp) {
  source.frames = {Mouse({10, 20}, {}), Mouse({10, 20}, {MouseButton::Left}),
                   Mouse({15, 20}, {MouseButton::Left, MouseButton::Right}), Mouse({15, 20}, {MouseButton::Right}),
                   Mouse({15, 20}, {})};
  struct Expected {
    bool leftHeld, leftDown, leftUp, rightHeld, rightDown, rightUp;
  };
  // A row is one frame. Down is true when a button is held now and was not before, up when it was
  // held and is not now. In row 3 Left comes up while Right stays held, so one button's change
  // must not disturb the other.
  const Expected expected[] = {{false, false, false, false, false, false},
                               {true, true, false, false, false, false},
                               {true, false, false, true, true, false},
                               {false, false, true, true, false, false},
                               {false, false, false, false, false, true}};
  for (size_t f = 0; f < std::size(expected); ++f) {
    SCOPED_TRACE(testing::Message() << "frame " << f);
    const Input& in = Next();
    const Expected& e = expected[f];
    EXPECT_TRUE(in.MousePresent());
    EXPECT_EQ(in.GetMouseButton(MouseButton::Left), e.leftHeld);
    EXPECT_EQ(in.GetMouseButtonDown(MouseButton::Left), e.leftDown);
    EXPECT_EQ(in.GetMouseButtonUp(MouseButton::Left), e.leftUp);
    EXPECT_EQ(in.GetMouseButton(MouseButton::Right), e.rightHeld);
    EXPECT_EQ(in.GetMouseButtonDown(MouseButton::Right), e.rightDown);
    EXPECT_EQ(in.GetMouseButtonUp(MouseButton::Right), e.rightUp);
    EXPECT_FALSE(in.GetMouseButton(MouseButton::Middle));
  }
  EXPECT_EQ(Input::Current().MousePosition(), Vec2(15, 20));
}

// The empty frame in the middle sets no flag, so a key reported in one frame must not carry over
// to the next. The last frame has a key that is not the back key, which sets only the general
// flag.
TEST_F(InputSystemTest, KeysCountOnlyInTheFrameTheyWentDown) {
  RawInputFrame back;
  back.anyKeyDown = back.backKeyDown = true;
  RawInputFrame other;
  other.anyKeyDown = true;
  source.frames = {back, RawInputFrame{}, other};
  const Input& first = Next();
  EXPECT_TRUE(first.AnyKeyDown());
  EXPECT_TRUE(first.BackKeyDown());
  const Input& second = Next();
  EXPECT_FALSE(second.AnyKeyDown());
  EXPECT_FALSE(second.BackKeyDown());
  const Input& third = Next();
  EXPECT_TRUE(third.AnyKeyDown());
  EXPECT_FALSE(third.BackKeyDown());
}

// No frames are queued, since only the times matter. The first poll must see 1/60 s and not 0: the
// clock moves before the input phase runs.
TEST_F(InputSystemTest, SourceIsPolledWithTheFramesTimeAlreadyAdvanced) {
  Next();
  Next();
  ASSERT_EQ(source.polledAt.size(), 2u);
  EXPECT_NEAR(source.polledAt[0], kFrame, 1e-9);
  EXPECT_NEAR(source.polledAt[1], 2 * kFrame, 1e-9);
}

// Losing the source while a finger and a button are down must not leave them stuck. The next frame
// ends the touch where it last was and releases the button, and the one after that is empty.
TEST_F(InputSystemTest, WithoutASourceTouchesEndAndButtonsComeUp) {
  RawInputFrame down = Frame({{1, {100, 200}}});
  down.mousePresent = true;
  // Bit 0, the left button.
  down.mouseButtons = 1;
  source.frames = {down};
  // Contact 1 shows up as finger 0: the tracker gives out its own finger numbers.
  EXPECT_EQ(Describe(Next()), "0:Began(100,200)");
  system.SetSource(nullptr);
  const Input& after = Next();
  EXPECT_EQ(Describe(after), "0:Ended(100,200)");
  EXPECT_TRUE(after.GetMouseButtonUp(MouseButton::Left));
  EXPECT_FALSE(after.MousePresent());
  EXPECT_EQ(Describe(Next()), "");
}

// The inner block destroys the system before the last checks. Input::Current() must then still be
// callable and give an empty Input, not the touch it had a moment ago.
TEST(InputCurrent, IsTheNewestSystemAndEmptyOnceItIsGone) {
  QueuedSource source;
  source.frames = {Frame({{1, {1, 2}}})};
  {
    World world;
    InputSystem system(&source);
    world.AddSystem(FramePhase::Input, &system);
    world.Step(kFrame);
    EXPECT_EQ(&Input::Current(), &system.input());
    EXPECT_EQ(Input::Current().TouchCount(), 1);
    world.RemoveSystem(&system);
  }
  EXPECT_EQ(Input::Current().TouchCount(), 0);
  EXPECT_FALSE(Input::Current().MousePresent());
}

// Needs no world, as the tracker fills an Input directly. With one touch, index 1 is just past the
// end and -1 before the start; each call logs one error, hence 2.
TEST(InputCurrent, AskingForATouchThatIsNotThereLogsAndGivesACancelledOne) {
  testsupport::LogCapture log;
  InputTracker tracker;
  Input input;
  tracker.Update(Frame({{1, {1, 2}}}), 0, input);
  EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Canceled);
  EXPECT_EQ(input.GetTouch(-1).phase, TouchPhase::Canceled);
  EXPECT_EQ(log.Count(LogSeverity::Error), 2);
}

}  // namespace

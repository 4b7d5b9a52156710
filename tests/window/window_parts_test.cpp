// The window's parts that need no display: its flags, the bridge from the screen's contacts to the
// engine's input frames, and the pause on focus loss.
#include <gtest/gtest.h>

#include "app/common/focus_pause.h"
#include "app/common/touch_screen_input_source.h"
#include "app/window/window_options.h"
#include "engine/core/world.h"
#include "engine/input/input_tracker.h"
#include "engine/input/scripted_input.h"

namespace {

using namespace engine;

// Checks command-line flags, touch input and pausing with plain objects and no window. Flags pass
// through two parsers: the first fills the shared options and hands the window's own flags on as
// name and value pairs, which the second turns into window options. Input runs from the contacts
// through the source's Poll into a raw frame, then through the tracker's Update into the Input
// that the tests read. The tracker and contacts carry state between frames, so frames must run in
// order. The pause is judged by the world's time scale.
TEST(WindowOptions, ReadsTheWindowsFlagsBesideTheSharedOnes) {
  const char* argv[] = {"skelvane", "--survival", "--seed", "9", "--screenshot", "a.png", "--shadows", "off"};
  app::RunOptions options;
  app::WindowOptions window;
  std::vector<std::pair<std::string, std::string>> extra;
  std::string error;
  // The count must match the entries of argv, here 8 with the program name.
  ASSERT_TRUE(app::ParseRunOptions(8, const_cast<char**>(argv), app::WindowFlags(), options, extra, error)) << error;
  ASSERT_TRUE(app::ParseWindowOptions(extra, window, error)) << error;
  EXPECT_TRUE(options.survival);
  EXPECT_EQ(options.seed, 9u);
  EXPECT_EQ(window.screenshotPath, "a.png");
  EXPECT_EQ(window.frames, app::kScreenshotDefaultFrames) << "a screenshot alone waits a second of play";
  EXPECT_EQ(window.shadows, std::optional<bool>(false));

  app::WindowOptions open;
  ASSERT_TRUE(app::ParseWindowOptions({}, open, error));
  EXPECT_EQ(open.frames, 0);
  // This asks whether the optional holds a value, not whether shadows are off: an explicit "off"
  // holds false and would still fail here.
  EXPECT_FALSE(open.shadows);
  EXPECT_FALSE(open.windowSize);

  app::WindowOptions sized;
  ASSERT_TRUE(app::ParseWindowOptions({{"window", "1080x1920"}}, sized, error)) << error;
  // The outer parentheses keep the macro from splitting its argument at the commas inside the
  // braces.
  EXPECT_EQ(sized.windowSize, (std::optional<std::pair<int, int>>{{1080, 1920}}));
}

TEST(WindowOptions, RefusesBadValuesNamingTheFlag) {
  struct Case {
    std::pair<std::string, std::string> flag;
    std::string expected;
  };
  // Each expected text is a fragment of the message, either the flag with its rule or the value
  // echoed back. Trailing characters count as errors, so "12x" is not read as 12, nor "540x960px"
  // as 540x960.
  for (const Case& c : {Case{{"frames", "0"}, "--frames: expected a whole number"},
                        Case{{"frames", "12x"}, "got \"12x\""}, Case{{"shadows", "soft"}, "--shadows: expected on or off"},
                        Case{{"screenshot", ""}, "--screenshot: expected a file name ending in .png"},
                        Case{{"screenshot", "shot.jpg"}, "--screenshot: expected a file name ending in .png"},
                        Case{{"record", ""}, "--record: expected a file name"},
                        Case{{"window", "540"}, "--window: expected WIDTHxHEIGHT"},
                        Case{{"window", "8x960"}, "got \"8x960\""}, Case{{"window", "540x960px"}, "--window: expected"}}) {
    // Fresh for each case, so an earlier case's message cannot satisfy the search.
    app::WindowOptions options;
    std::string error;
    EXPECT_FALSE(app::ParseWindowOptions({c.flag}, options, error)) << c.expected;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
}

class WindowInput : public ::testing::Test {
 protected:
  // One frame: the desktop's events, then what the engine makes of them.
  const Input& Frame(const std::function<void(ScreenContacts&)>& events) {
    contacts.BeginFrame();
    events(contacts);
    RawInputFrame raw;
    // Polling after the events lets a press show as Began in the same frame.
    source.Poll(time, raw);
    now += 1.0 / 60;
    tracker.Update(raw, now, input);
    // Every call returns the same member, so a reference kept from an earlier frame shows the
    // newest one; check it before calling Frame again.
    return input;
  }

  // Declared before the source, which is built from it: members are initialised in declaration
  // order.
  ScreenContacts contacts;
  app::TouchScreenInputSource source{contacts};
  InputTracker tracker;
  Input input;
  Time time;
  double now = 0;
};

TEST_F(WindowInput, ATapWithinOneFrameBeginsAndEndsAndTheNextPressIsANewTouch) {
  const Input& first = Frame([](ScreenContacts& d) {
    d.Press(0, {100, 200});
    d.Release(0, {100, 200});
  });
  // Press and release both came before one Poll, yet only the beginning is reported, so a tap
  // shorter than a frame is not lost.
  ASSERT_EQ(first.TouchCount(), 1);
  EXPECT_EQ(first.GetTouch(0).phase, TouchPhase::Began);
  const Input& second = Frame([](ScreenContacts& d) { d.Press(0, {300, 400}); });
  // The tap's end is owed from the frame before; the new press is a touch of its own.
  ASSERT_EQ(second.TouchCount(), 2);
  EXPECT_EQ(second.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(second.GetTouch(1).phase, TouchPhase::Began);
  EXPECT_EQ(second.GetTouch(1).position, (Vec2{300, 400}));
}

TEST_F(WindowInput, TwoFingersMoveAndFocusLossCancelsThem) {
  Frame([](ScreenContacts& d) {
    // Contact 1 goes down first, so it is touch 0 below and contact 0 is touch 1: touches follow
    // the order of pressing, not the contact numbers.
    d.Press(1, {500, 500});
    d.Press(0, {540, 900});
  });
  const Input& moved = Frame([](ScreenContacts& d) { d.Move(0, {540, 700}); });
  ASSERT_EQ(moved.TouchCount(), 2);
  EXPECT_EQ(moved.GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(moved.GetTouch(1).phase, TouchPhase::Moved);
  const Input& cancelled = Frame([](ScreenContacts& d) { d.CancelAll(); });
  // Cancelled touches are still listed for this one frame, and are gone in the next.
  ASSERT_EQ(cancelled.TouchCount(), 2);
  EXPECT_EQ(cancelled.GetTouch(0).phase, TouchPhase::Canceled);
  EXPECT_EQ(cancelled.GetTouch(1).phase, TouchPhase::Canceled);
  const Input& back = Frame([](ScreenContacts& d) { d.backPressed = d.anyKeyPressed = true; });
  EXPECT_EQ(back.TouchCount(), 0);
  EXPECT_TRUE(back.BackKeyDown());
}

// A script's gesture held while a person presses too: two touches, neither taken for the other.
TEST(WindowInputWithAScript, AScriptedGestureAndAScreenTouchAreTwoTouches) {
  InputScript script;
  ScriptGesture hold{ScriptGestureKind::Hold, 1, {100, 100}, {100, 100}, 1.0f, {}};
  // The line must be added before the script is moved into its player.
  script.lines.push_back({0, 1, hold});
  ScriptedInput scripted(std::move(script));
  ScreenContacts contacts;
  app::TouchScreenInputSource source(contacts, &scripted);
  InputTracker tracker;
  Input input;
  Time time;
  double now = 0;
  for (int frame = 0; frame < 3; ++frame) {
    contacts.BeginFrame();
    if (frame == 1) contacts.Press(0, {800, 1500});
    RawInputFrame raw;
    source.Poll(time, raw);
    // Poll sees 0, 1/60 and 2/60 s, while Update gets the time one step later.
    time.unscaledTime = now += 1.0 / 60;
    tracker.Update(raw, now, input);
  }
  ASSERT_EQ(input.TouchCount(), 2);
  EXPECT_EQ(input.GetTouch(0).position, (Vec2{100, 100}));
  EXPECT_EQ(input.GetTouch(1).position, (Vec2{800, 1500}));
  EXPECT_NE(input.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_NE(input.GetTouch(1).phase, TouchPhase::Ended);
}

TEST(FocusPause, PausesOnlyWhatItPausedAndResumesIt) {
  World world;
  app::FocusPause focus;
  focus.FocusLost(world);
  EXPECT_EQ(world.time().timeScale, 0);
  focus.FocusLost(world);  // a second loss before any gain changes nothing
  focus.FocusGained(world);
  // Had the second loss stored the 0 it found as the scale to restore, the game would stay frozen
  // here.
  EXPECT_EQ(world.time().timeScale, 1);
  focus.FocusGained(world);
  EXPECT_EQ(world.time().timeScale, 1);

  // Paused by the game (a briefing panel): focus coming back must not resume it.
  world.time().timeScale = 0;
  focus.FocusLost(world);
  focus.FocusGained(world);
  EXPECT_EQ(world.time().timeScale, 0);
  // The loss found the world already stopped, so it claimed no pause of its own and the gain had
  // nothing to undo.
  EXPECT_FALSE(focus.Paused());
}

}  // namespace

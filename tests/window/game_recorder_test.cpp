// The window's recording, read back as the simulator reads it: frame for frame, the engine receives
// the same touches (finger, phase, position), the same keys, and the same steps and focus changes,
// through a finger lifted within a frame, a lift the screen shows only by no longer listing the contact, and
// touches taken away by the system and ignored until they lift.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fmt/format.h>
#include <functional>
#include <string>
#include <vector>

#include "app/common/recorded_game_lines.h"
#include "app/window/game_recorder.h"
#include "app/common/touch_screen_input_source.h"
#include "engine/input/input_script_parser.h"
#include "engine/input/input_tracker.h"
#include "engine/input/scripted_input.h"

namespace {

using namespace engine;

// What the engine made of one frame, as text to compare.
std::string Describe(const Input& input) {
  std::string s;
  for (int i = 0; i < input.TouchCount(); ++i) {
    const Touch& t = input.GetTouch(i);
    s += fmt::format("[{} {} {},{}] ", t.fingerId, static_cast<int>(t.phase), t.position.x, t.position.y);
  }
  if (input.AnyKeyDown()) s += "any ";
  if (input.BackKeyDown()) s += "back";
  return s;
}

struct Played {
  std::function<void(ScreenContacts&)> events;
  bool focusLost = false, focusGained = false;
};

TEST(GameRecorder, TheRecordingGivesTheEngineTheSameInputFrameForFrame) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("skelvane-recording-" + std::to_string(::getpid()) + ".jsonl");
  const std::vector<Played> played = {
      {[](ScreenContacts& d) { d.Press(0, {100, 200}); }},
      {[](ScreenContacts& d) { d.Move(0, {110.5f, 230.25f}); }},
      {[](ScreenContacts& d) { d.Press(1, {600, 900}); }},
      {[](ScreenContacts& d) {
         d.Press(2, {50, 50});  // a tap within one frame
         d.Release(2, {50, 50});
       }},
      {[](ScreenContacts&) {}},
      {[](ScreenContacts& d) {
         d.Release(0, {120, 240});
         d.backPressed = d.anyKeyPressed = true;
       }},
      {[](ScreenContacts& d) { d.Move(1, {620, 880}); }, true, false},
      {[](ScreenContacts& d) { d.CancelAll(); }},
      {[](ScreenContacts&) {}, false, true},
      {[](ScreenContacts& d) { d.Press(0, {300, 300}); }},
      {[](ScreenContacts& d) { d.Release(0, {300, 300}); }},
      {[](ScreenContacts&) {}},
  };
  const float steps[] = {1 / 60.f, 0.021f, 0.014f, 1 / 60.f, 0.05f, 1 / 60.f, 0.3f, 1 / 60.f, 0.016f, 0.017f, 0.02f, 1 / 60.f};

  std::vector<std::string> window;
  {
    ScreenContacts contacts;
    app::TouchScreenInputSource source(contacts);
    app::GameRecorder recorder;
    app::RecordingInputSource recording(source, recorder);
    std::string error;
    ASSERT_TRUE(recorder.Open(file.string(), "", error)) << error;
    Time time;
    InputTracker tracker;
    Input input;
    for (size_t i = 0; i < played.size(); ++i) {
      recorder.BeginFrame(time.unscaledTime, {steps[i], played[i].focusLost, played[i].focusGained});
      time.Advance(steps[i]);
      contacts.BeginFrame();
      played[i].events(contacts);
      RawInputFrame raw;
      recording.Poll(time, raw);
      tracker.Update(raw, time.realtimeSinceStartup, input);
      window.push_back(Describe(input));
    }
    ASSERT_TRUE(recorder.Finish(error)) << error;
  }

  InputScriptParser parser;
  app::RecordedGameLines lines;
  lines.AddLineKinds(parser);
  ScriptedInput replay(parser.ParseFile(file));
  std::filesystem::remove(file);
  ASSERT_EQ(lines.Steps().size(), played.size());
  Time time;
  InputTracker tracker;
  Input input;
  for (size_t i = 0; i < played.size(); ++i) {
    const app::RecordedStep& step = lines.Steps()[i];
    EXPECT_EQ(step.seconds, steps[i]) << "frame " << i;
    EXPECT_EQ(step.focusLost, played[i].focusLost) << "frame " << i;
    EXPECT_EQ(step.focusGained, played[i].focusGained) << "frame " << i;
    time.Advance(step.seconds);
    RawInputFrame raw;
    replay.Poll(time, raw);
    lines.PressDueKeys(raw);
    tracker.Update(raw, time.realtimeSinceStartup, input);
    EXPECT_EQ(Describe(input), window[i]) << "frame " << i;
  }
}

}  // namespace

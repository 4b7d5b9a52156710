// The mouse as a player fights with it in the window: a drag is a one-finger swipe, a short click a
// tap, a long press a stationary press, and with Shift held each is made by the second of two fingers.
// The desktop's events go through the window's input bridge and the engine's touch model into the
// game's gesture recorders, as they do in the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/common/touch_screen_input_source.h"
#include "engine/backends/sdl/mouse_touch_emulation.h"
#include "engine/input/input_tracker.h"
#include "game/core/gesture_settings.h"
#include "game/gestures/gesture_recorder.h"

namespace {

using engine::Vec2;

class MouseGestures : public ::testing::Test {
 protected:
  MouseGestures() {
    for (int i = 0; i < 2; ++i) {
      recorders[i].TouchRecordIndex = i;
      recorders[i].OnGestureEnded = [this, i](const game::GestureData& g) {
        seen.push_back(std::to_string(i + 1) + ":" + game::ToString(g.GestureType) + ":" + game::ToString(g.Direction));
      };
    }
  }
  // One frame of 1/60 s: the desktop's events, then the recorders read the touches.
  void Frame(const std::function<void()>& events = [] {}) {
    contacts.BeginFrame();
    events();
    engine::RawInputFrame raw;
    source.Poll(time, raw);
    now += 1.0 / 60;
    tracker.Update(raw, now, input);
    for (auto& r : recorders) r.Update(input, now);
  }
  void Drag(Vec2 from, Vec2 to) {
    Frame([&] { mouse.ButtonDown(from, contacts); });
    for (int i = 1; i <= 10; ++i) Frame([&] { mouse.PointerMoved(from + (to - from) * (i / 10.0f), contacts); });
    Frame([&] { mouse.ButtonUp(to, contacts); });
  }

  engine::ScreenContacts contacts;
  engine::MouseTouchEmulation mouse;
  app::TouchScreenInputSource source{contacts};
  engine::InputTracker tracker;
  engine::Input input;
  engine::Time time;
  double now = 0;
  game::GestureRecorder recorders[2] = {game::GestureRecorder{game::GestureSettings{}},
                                        game::GestureRecorder{game::GestureSettings{}}};
  std::vector<std::string> seen;
};

TEST_F(MouseGestures, ADragIsASwipeAClickATapAndALongPressAStationaryPress) {
  Drag({540, 1500}, {540, 700});
  Frame([&] { mouse.ButtonDown({300, 300}, contacts); });
  Frame([&] { mouse.ButtonUp({300, 300}, contacts); });
  Frame([&] { mouse.ButtonDown({600, 600}, contacts); });
  for (int i = 0; i < 40; ++i) Frame();
  Frame([&] { mouse.ButtonUp({600, 600}, contacts); });
  EXPECT_EQ(seen, (std::vector<std::string>{"1:Swipe:Down", "1:Tap:Up", "1:Stationary:Up"}));
}

TEST_F(MouseGestures, WithShiftTheDragIsTheSecondFingersSwipe) {
  Frame([&] {
    mouse.PointerMoved({200, 1400}, contacts);
    mouse.ShiftDown(contacts);
  });
  Drag({800, 1400}, {800, 600});
  Frame([&] { mouse.ShiftUp(contacts); });
  Frame();
  EXPECT_EQ(seen, (std::vector<std::string>{"2:Swipe:Down"}));
}

}  // namespace

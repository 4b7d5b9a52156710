#pragma once
// Fingers for the gesture and spell tests: contacts put down, moved and lifted between frames of a
// test world, read by the world's input system as a device's would be, with the game in a chosen
// state and every gesture of both events kept in order.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/input/input_source.h"
#include "engine/input/input_system.h"
#include "game/gestures/gesture_data.h"
#include "tests/game_support/game_test_world.h"

namespace spellstest {

struct Seen {
  int fingers;
  game::GestureData gesture;
  int touchesDown;  // touches of the frame that published it
};

// "1:Swipe:Right (540,900)->(940,500)" etc.
std::string Describe(const Seen& seen);
std::vector<std::string> Describe(const std::vector<Seen>& seen);

class Fingers : public engine::InputSource {
 public:
  void Down(int64_t id, engine::Vec2 at) { down_[id] = at; }
  void Lift(int64_t id) { down_.erase(id); }
  void LiftAll() { down_.clear(); }
  // The device takes every touch away this frame (focus lost).
  void Cancel() { cancel_ = true; }
  bool IsDown(int64_t id) const { return down_.contains(id); }
  size_t Count() const { return down_.size(); }

  void Poll(const engine::Time& time, engine::RawInputFrame& frame) override;

 private:
  std::map<int64_t, engine::Vec2> down_;
  bool cancel_ = false;
};

// A test world with fingers, a GameSettings (default thresholds) and a GestureManager, in PLAY.
class GestureRig {
 public:
  GestureRig();
  ~GestureRig();

  // Steps one frame of 1/60 s (real time advances by the same, whatever the time scale).
  void Frame(int frames = 1);
  // A finger moved in a straight line from `from` to `to` over `seconds`, one position a frame,
  // then lifted (unless `lift` is false).
  void Stroke(int64_t id, engine::Vec2 from, engine::Vec2 to, float seconds, bool lift = true);

  gametest::GameTestWorld w;
  Fingers fingers;
  engine::InputSystem input{&fingers};
  std::vector<Seen> seen;
};

constexpr float kFrame = 1.0f / 60.0f;

}  // namespace spellstest

/*
 * Feeds scripted finger positions to a test world as touch input and records the gestures that
 * come out. Poll sends the whole map of contacts each frame, so a finger stays down until it is
 * lifted. The rig makes its input system current and creates the settings before the gesture
 * manager, then listens to both gesture events and enters PLAY.
 */
#include "tests/game_spells/finger_rig.h"

#include <cmath>
#include <fmt/format.h>

#include "game/core/game_manager.h"
#include "game/core/game_settings.h"
#include "game/gestures/gesture_manager.h"
#include "game/spells/spell_collection.h"
#include "game/spells/spells_controller.h"

namespace spellstest {

std::string Describe(const Seen& s) {
  return fmt::format("{}:{}:{} ({},{})->({},{})", s.fingers, game::ToString(s.gesture.GestureType),
                     game::ToString(s.gesture.Direction), s.gesture.BeginPosition.x, s.gesture.BeginPosition.y,
                     s.gesture.EndPosition.x, s.gesture.EndPosition.y);
}

std::vector<std::string> Describe(const std::vector<Seen>& seen) {
  std::vector<std::string> out;
  for (const Seen& s : seen) out.push_back(Describe(s));
  return out;
}

void Fingers::Poll(const engine::Time&, engine::RawInputFrame& frame) {
  // A cancel reaches one frame only, but contacts still in the map are sent with it and
  // afterwards.
  frame.cancelTouches = cancel_;
  cancel_ = false;
  for (const auto& [id, at] : down_) frame.AddContact({id, at, true});
}

GestureRig::GestureRig() {
  w.world.AddSystem(engine::FramePhase::Input, &input);
  input.MakeCurrent();
  engine::GameObject& settings = w.Dormant("GameSettings");
  settings.AddComponent<game::GameSettings>();
  settings.SetActive(true);
  engine::GameObject& gestures = w.Dormant("Gestures");
  gestures.AddComponent<game::GestureManager>();
  gestures.SetActive(true);
  game::GestureManager::OnOneFingerGestureEvent().Subscribe([this](const game::GestureData& g) {
    seen.push_back({1, g, engine::Input::Current().TouchCount()});
  });
  game::GestureManager::OnTwoFingersGestureEvent().Subscribe([this](const game::GestureData& g) {
    seen.push_back({2, g, engine::Input::Current().TouchCount()});
  });
  game::GameManager::State() = game::GameState::PLAY;
}

// `input` is declared after `w` and so destroyed before it; the world must not keep a pointer to
// it.
GestureRig::~GestureRig() { w.world.RemoveSystem(&input); }

void GestureRig::Frame(int frames) { w.Step(frames, kFrame); }

void GestureRig::Stroke(int64_t id, engine::Vec2 from, engine::Vec2 to, float seconds, bool lift) {
  // 0.2 seconds make 12 steps and 13 positions, both ends included. The minimum of 1 keeps a zero
  // duration from dividing by zero.
  const int steps = std::max(1, static_cast<int>(std::lround(seconds / kFrame)));
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    fingers.Down(id, from + (to - from) * t);
    Frame();
  }
  if (!lift) return;
  fingers.Lift(id);
  Frame();
}

}  // namespace spellstest

// Arbitrary touch streams (fingers appearing, moving, resting, vanishing and reordering, the device
// taking every touch away, the battle starting and ending) never crash the recogniser and never
// publish a gesture its rules forbid. Each seed plays a reproducible stream; a failure names it.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <vector>

#include "engine/input/input.h"
#include "game/core/game_manager.h"
#include "tests/game_spells/finger_rig.h"

using spellstest::GestureRig;
using spellstest::Seen;

namespace {

constexpr float kSwipe = 300, kTap = 0.25f;

// What the arming rule allows, followed independently of the recorder: recorder i may report only
// while every battle frame since its touch began had exactly i + 1 touches (frames with fewer are
// not read at all).
// A touch that ends or is taken away is over: nothing of it is reported later, so a touch begun
// outside the battle and lifted in it cannot be judged with another's start.
struct ArmingOracle {
  std::array<bool, 2> armed{};
  std::array<bool, 2> reported{};
  std::array<bool, 2> over{};

  // Before the frame's gestures are checked.
  void Read(const engine::Input& input) {
    const int count = input.TouchCount();
    over = {};
    for (int i = 0; i < 2; ++i) {
      if (count < i + 1) continue;
      const engine::TouchPhase phase = input.GetTouch(i).phase;
      if (phase == engine::TouchPhase::Began) {
        armed[i] = count == i + 1;
        reported[i] = false;
      } else if (count != i + 1) {
        armed[i] = false;
      }
      over[i] = phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled;
    }
  }
  // After them.
  void EndFrame() {
    for (int i = 0; i < 2; ++i)
      if (over[i]) armed[i] = false;
  }
};

std::string Forbidden(const Seen& s, const ArmingOracle& oracle, bool playing) {
  const game::GestureData& g = s.gesture;
  const int i = s.fingers - 1;
  if (!playing) return "published outside PLAY";
  if (s.touchesDown != s.fingers) return "published with another number of touches down";
  if (!oracle.armed[i]) return "published by a touch that saw another finger count";
  if (oracle.reported[i]) return "a second gesture for one touch";
  const float dx = g.BeginPosition.x - g.EndPosition.x, dy = g.BeginPosition.y - g.EndPosition.y;
  switch (g.GestureType) {
    case game::GestureType::Stationary:
      if (g.EndPosition.x != 0 || g.EndPosition.y != 0 || g.Direction != game::SwipeDirection::Up) return "a press with an end";
      break;
    case game::GestureType::Tap:
      if (std::fabs(dx) > kSwipe || std::fabs(dy) > kSwipe || g.Direction != game::SwipeDirection::Up)
        return "a tap that travelled a swipe's distance";
      break;
    case game::GestureType::Swipe: {
      if (std::fabs(dx) <= kSwipe && std::fabs(dy) <= kSwipe) return "a swipe shorter than the threshold";
      game::SwipeDirection expected = std::fabs(dy) > std::fabs(dx)
                                          ? (dy > 0 ? game::SwipeDirection::Down : game::SwipeDirection::Up)
                                          : (dx > 0 ? game::SwipeDirection::Left : game::SwipeDirection::Right);
      if (g.Direction != expected) return "a swipe in the wrong direction";
      break;
    }
  }
  return "";
}

TEST(GestureStreams, NeverPublishAGestureTheRulesForbid) {
  int published = 0;
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    GestureRig rig;
    std::mt19937 random(seed);
    auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(random) < p; };
    auto coordinate = [&](float max) { return std::uniform_real_distribution<float>(0, max)(random); };
    ArmingOracle oracle;
    std::vector<int64_t> ids;
    int64_t nextId = 100;
    bool playing = true;
    for (int frame = 0; frame < 600; ++frame) {
      if (chance(0.04) && ids.size() < 4) {
        ids.push_back(nextId++);
        rig.fingers.Down(ids.back(), {coordinate(1080), coordinate(1920)});
      }
      for (int64_t id : ids)
        if (chance(0.5)) rig.fingers.Down(id, {coordinate(1080), coordinate(1920)});  // jumps far, or not at all
      if (!ids.empty() && chance(0.05)) {
        size_t k = std::uniform_int_distribution<size_t>(0, ids.size() - 1)(random);
        rig.fingers.Lift(ids[k]);
        ids.erase(ids.begin() + static_cast<long>(k));
      }
      if (chance(0.005)) {
        rig.fingers.Cancel();
        rig.fingers.LiftAll();
        ids.clear();
      }
      if (chance(0.01)) {
        playing = !playing;
        game::GameManager::State() = playing ? game::GameState::PLAY : game::GameState::HIDLE;
      }
      if (chance(0.01)) rig.w.world.time().timeScale = rig.w.world.time().timeScale > 0 ? 0.0f : 1.0f;

      const size_t before = rig.seen.size();
      rig.Frame();
      if (playing) oracle.Read(engine::Input::Current());
      for (size_t k = before; k < rig.seen.size(); ++k) {
        const Seen& s = rig.seen[k];
        std::string why = Forbidden(s, oracle, playing);
        ASSERT_EQ(why, "") << "seed " << seed << ", frame " << frame << ": " << spellstest::Describe(s);
        oracle.reported[s.fingers - 1] = true;
        if (s.gesture.GestureType == game::GestureType::Stationary) oracle.armed[s.fingers - 1] = false;
      }
      if (playing) oracle.EndFrame();
    }
    published += static_cast<int>(rig.seen.size());
  }
  // The streams are meant to exercise the rules, not only their silence.
  EXPECT_GT(published, 50);
}

}  // namespace

#pragma once
// What the animation tests share: a world stepping an AnimationSystem, controllers written inline, a
// component that records the operations animation events call, and a log listener.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller_reader.h"
#include "engine/animation/register.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "tests/support/log_capture.h"

namespace engine::test {

// Records each call as "Operation" or "Operation(arg)", with the frame it came in.
struct EventRecorder : Component {
  struct Call {
    std::string text;
    uint64_t frame;
  };
  std::vector<Call> calls;
  std::string label;  // set when two recorders share an object

  void Record(std::string text) { calls.push_back({label + text, world().time().frameCount}); }
  void Mark() { Record("Mark"); }
  void Hit(int damage) { Record("Hit(" + std::to_string(damage) + ")"); }
  void Scale(float factor) { Record("Scale(" + fmt::format("{}", factor) + ")"); }
  void Flag(bool on) { Record(on ? "Flag(true)" : "Flag(false)"); }
  void Say(std::string text) { Record("Say(" + text + ")"); }
  void Hide() {
    Record("Hide");
    gameObject().SetActive(false);
  }

  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const Call& c : calls) out.push_back(c.text);
    return out;
  }

  static void Register() {
    TypeRegistry::Global()
        .Component<EventRecorder>("EventRecorder")
        .Operation("Mark", &EventRecorder::Mark)
        .Operation("Hit", &EventRecorder::Hit)
        .Operation("Scale", &EventRecorder::Scale)
        .Operation("Flag", &EventRecorder::Flag)
        .Operation("Say", &EventRecorder::Say)
        .Operation("Hide", &EventRecorder::Hide);
  }
};

class AnimationTest : public ::testing::Test {
 protected:
  AnimationTest() {
    RegisterAnimationTypes(TypeRegistry::Global());
    EventRecorder::Register();
    world.AddSystem(FramePhase::Animation, &system);
  }

  static AnimatorControllerHandle Controller(std::string_view text) {
    return ReadAnimatorController(nlohmann::json::parse(text), "Test", "Test.json");
  }

  // An animator on a new object (or the given one) playing the controller written in `text`.
  Animator& MakeAnimator(std::string_view text, GameObject* object = nullptr) {
    GameObject& o = object ? *object : world.CreateObject("Animated");
    Animator& a = o.AddComponent<Animator>();
    a.SetController(Controller(text));
    return a;
  }

  void Steps(int frames, float seconds) {
    for (int i = 0; i < frames; ++i) world.Step(seconds);
  }

  World world;
  AnimationSystem system;
};

}  // namespace engine::test

// Scaled animators stand still while the game is paused; unscaled ones (menus, pop-ups) play on.
#include "tests/animation/animation_fixture.h"

namespace engine::test {
namespace {

using UpdateModeTest = AnimationTest;

// Hidden waits for GoIn, In slides x from 0 to 1 over 0.5 s, and Shown follows by itself. The
// event sits exactly on In's end, which is also its exit point, so counting one call shows that an
// event there still fires before the state is left, and only once.
constexpr const char* kPanel = R"({
  "parameters": [{"name": "GoIn", "type": "trigger"}],
  "states": [{"name": "Hidden", "length": 1, "loop": true, "transitions": [{"to": "In", "conditions": [{"parameter": "GoIn"}]}]},
             {"name": "In", "length": 0.5, "events": [{"time": 0.5, "operation": "Mark"}],
              "curves": [{"property": "localPosition.x", "curve": {"keys": [[0, 0], [0.5, 1]], "mode": "linear"}}],
              "transitions": [{"to": "Shown", "exitTime": 1}]},
             {"name": "Shown", "length": 1, "loop": true}]})";

// Each row has an object and recorder of its own, so the event count and position belong to that
// row's animator.
TEST_F(UpdateModeTest, AtTimeScaleZeroOnlyUnscaledAnimatorsPlay) {
  struct Case {
    AnimatorUpdateMode mode;
    const char* stateAfter;
    size_t events;
    float x;
  };
  const Case cases[] = {
      {AnimatorUpdateMode::Scaled, "Hidden", 0, 0},
      {AnimatorUpdateMode::Unscaled, "Shown", 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode == AnimatorUpdateMode::Scaled ? "scaled" : "unscaled");
    GameObject& o = world.CreateObject("Panel");
    EventRecorder& r = o.AddComponent<EventRecorder>();
    Animator& a = MakeAnimator(kPanel, &o);
    a.updateMode = c.mode;
    // Set inside the loop because the previous row ended with the scale back at 1.
    world.time().timeScale = 0;
    a.SetTrigger("GoIn");
    // 40 frames are about 0.67 s, enough for the 0.5 s of In and the move to Shown.
    Steps(40, 1 / 60.0f);
    EXPECT_EQ(a.CurrentStateName(), c.stateAfter);
    EXPECT_EQ(r.calls.size(), c.events);
    EXPECT_FLOAT_EQ(o.transform().localPosition.x, c.x);
    // Time runs again: the scaled animator picks up the trigger it kept.
    world.time().timeScale = 1;
    // The unscaled animator is already in Shown and keeps its count of 1; the scaled one plays In
    // only now and arrives at the same count.
    Steps(40, 1 / 60.0f);
    EXPECT_EQ(a.CurrentStateName(), "Shown");
    EXPECT_EQ(r.calls.size(), 1u);
  }
}

// Ten steps are 1 s of real time and 0.5 s of scaled time. Over a 10 s clip that is 0.1 and 0.05.
TEST_F(UpdateModeTest, TimeScaleSlowsAScaledAnimatorOnly) {
  Animator& scaled = MakeAnimator(R"({"states": [{"name": "A", "length": 10}]})");
  Animator& unscaled = MakeAnimator(R"({"states": [{"name": "A", "length": 10}]})");
  unscaled.updateMode = AnimatorUpdateMode::Unscaled;
  world.time().timeScale = 0.5f;
  Steps(10, 0.1f);
  EXPECT_NEAR(scaled.NormalizedTime(), 0.05f, 1e-5f);
  EXPECT_NEAR(unscaled.NormalizedTime(), 0.1f, 1e-5f);
}

// Only the parent is switched off, so this also shows that a child that becomes inactive through
// its parent stops and starts over.
TEST_F(UpdateModeTest, AnAnimatorOnAnInactiveObjectDoesNotPlay) {
  GameObject& parent = world.CreateObject("Canvas");
  GameObject& panel = world.CreateObject("Panel", &parent.transform());
  Animator& a = MakeAnimator(R"({"states": [{"name": "A", "length": 10}]})", &panel);
  Steps(5, 0.1f);
  parent.SetActive(false);
  Steps(5, 0.1f);
  parent.SetActive(true);
  // Started over by the deactivation, and still in its first frame since.
  EXPECT_EQ(a.NormalizedTime(), 0);
  // One step of 0.1 s in a 10 s clip gives 0.01. Carrying on from the 0.5 s played earlier would
  // give 0.06.
  world.Step(0.1f);
  EXPECT_NEAR(a.NormalizedTime(), 0.01f, 1e-6f);
}

}  // namespace
}  // namespace engine::test

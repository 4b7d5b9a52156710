// Stepping animators must not allocate once each has played its states.
#include "bench/allocation_counter/allocation_counter.h"
#include "tests/animation/animation_fixture.h"

namespace engine::test {
namespace {

// Counts heap allocations while forty animators run through looping states, cross-fades, events
// and curves. The test steps one world for 600 frames so that first-use allocations are over, then
// reads the counter before and after 600 more and expects no difference. The tick total kept by
// the component shows that events really fired, so a zero count cannot come from animators that
// stood still.
struct Ticker : Component {
  int ticks = 0;
  void Tick(int n) { ticks += n; }
};

using AnimationAllocationTest = AnimationTest;

TEST_F(AnimationAllocationTest, FramesOfTransitionsCrossFadesEventsAndCurvesAllocateNothing) {
  TypeRegistry::Global().Component<Ticker>("Ticker").Operation("Tick", &Ticker::Tick);
  AnimatorControllerHandle controller = Controller(R"({
    "parameters": [{"name": "Speed_f", "type": "float"}, {"name": "Attack_t", "type": "trigger"}],
    "states": [
      {"name": "Idle", "length": 0.5, "loop": true,
       "events": [{"time": 0, "operation": "Tick", "arg": 1}, {"time": 0.25, "operation": "Tick", "arg": 2}],
       "curves": [{"property": "localPosition.y", "curve": {"keys": [[0, 0], [0.25, 0.1], [0.5, 0]]}},
                  {"path": "Arm", "property": "localRotation.x", "curve": {"keys": [[0, 0], [0.5, 20]]}}],
       "transitions": [{"to": "Walk", "conditions": [{"parameter": "Speed_f", "mode": "greater", "value": 0.5}], "duration": 0.1},
                       {"to": "Attack", "conditions": [{"parameter": "Attack_t"}], "duration": 0.05}]},
      {"name": "Walk", "length": 0.4, "loop": true,
       "curves": [{"property": "localPosition.x", "curve": {"keys": [[0, 0], [0.4, 1]]}},
                  {"path": "Arm", "property": "active", "curve": {"keys": [[0, 1], [0.2, 0], [0.4, 1]], "mode": "constant"}}],
       "transitions": [{"to": "Idle", "conditions": [{"parameter": "Speed_f", "mode": "less", "value": 0.5}], "duration": 0.1}]},
      {"name": "Attack", "length": 0.3, "events": [{"time": 0.15, "operation": "Tick", "arg": 10}],
       "curves": [{"path": "Arm", "property": "localRotation.x", "curve": {"keys": [[0, 0], [0.15, 90], [0.3, 0]]}}],
       "transitions": [{"to": "Idle", "exitTime": 1, "duration": 0.1}]}]})");
  std::vector<Animator*> animators;
  for (int i = 0; i < 40; ++i) {
    GameObject& o = world.CreateObject("Unit");
    // The child must be called "Arm", because the controller's curves address it by that path.
    world.CreateObject("Arm", &o.transform());
    o.AddComponent<Ticker>();
    Animator& a = o.AddComponent<Animator>();
    a.SetController(controller);
    // Speeds run from 1 to 1.39, so the units drift apart and change state in different frames.
    a.speed = 1 + 0.01f * static_cast<float>(i);
    animators.push_back(&a);
  }
  auto frame = [&](int f) {
    for (size_t i = 0; i < animators.size(); ++i) {
      // Each unit runs 7 frames ahead of the one before. The speed flips every 40 frames and the
      // trigger comes every 55, so attacks are requested under both speeds: phase 55 gives 55 / 40
      // = 1, walking, and phase 110 gives 2, idle.
      const int phase = f + static_cast<int>(i) * 7;
      animators[i]->SetFloat("Speed_f", (phase / 40) % 2 ? 1.0f : 0.0f);
      if (phase % 55 == 0) animators[i]->SetTrigger("Attack_t");
    }
    world.Step(1 / 60.0f);
  };
  for (int f = 0; f < 600; ++f) frame(f);  // every state, transition and event played at least once

  const long before = AllocationCount();
  // Frame numbers go on from 600, so the phases continue instead of starting over.
  for (int f = 600; f < 1200; ++f) frame(f);
  EXPECT_EQ(AllocationCount() - before, 0);
  EXPECT_GT(animators[0]->gameObject().GetComponent<Ticker>()->ticks, 100);
}

}  // namespace
}  // namespace engine::test

// An animation controller file, read and then played: a controller the reader accepts must also play
// without faults, whatever its speeds, lengths and exit times.
#include <vector>

#include "engine/animation/animator_controller_reader.h"
#include "engine/animation/animator_state_machine.h"
#include "engine/core/json_reader.h"
#include "fuzz/fuzz_input.h"

namespace {
struct IgnoreTransitions final : engine::AnimatorTransitionListener {
  void OnTransition(const engine::AnimatorStateMachine&, const engine::AnimatorTransition&) override {}
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const nlohmann::json document = engine::ParseJson(fuzz::Text(data, size), "fuzz.json");
    const engine::AnimatorControllerHandle controller = engine::ReadAnimatorController(document, "Fuzz", "fuzz.json");
    engine::AnimatorStateMachine machine;
    machine.Reset(controller.get());
    IgnoreTransitions listener;
    std::vector<const engine::AnimationEvent*> events;
    for (float step : {0.016f, 0.5f, 3.0f, 1000.0f}) {
      events.clear();
      machine.Advance(step, events, listener);
      for (const engine::StateCurve& curve : machine.State().curves) curve.curve.Evaluate(machine.ClipTime());
    }
  } catch (const engine::ContentError&) {
  }
  return 0;
}

#pragma once
// The frame system that makes each frame's Input: polls the InputSource, follows the touches and
// publishes the result as Input::Current(). Add it to the world in FramePhase::Input:
//   engine::InputSystem input(&source);
//   world.AddSystem(engine::FramePhase::Input, &input);
// The newest InputSystem is the current one; MakeCurrent() picks another.
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/input_source.h"
#include "engine/input/input_tracker.h"

namespace engine {

class InputSystem : public FrameSystem {
 public:
  explicit InputSystem(InputSource* source = nullptr, TapSettings taps = {});
  ~InputSystem() override;
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  // With no source every frame is empty: touches end, buttons come up.
  void SetSource(InputSource* source) { source_ = source; }
  void MakeCurrent() const;
  const Input& input() const { return input_; }

  void Step(World& world, FramePhase phase) override;

 private:
  InputSource* source_;
  InputTracker tracker_;
  RawInputFrame raw_;
  Input input_;
};

}  // namespace engine

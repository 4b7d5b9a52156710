#include "engine/input/input_system.h"

namespace engine {

InputSystem::InputSystem(InputSource* source, TapSettings taps) : source_(source), tracker_(taps) { MakeCurrent(); }

InputSystem::~InputSystem() {
  if (&Input::Current() == &input_) Input::SetCurrent(nullptr);
}

void InputSystem::MakeCurrent() const { Input::SetCurrent(&input_); }

void InputSystem::Step(World& world, FramePhase) {
  raw_.Clear();
  if (source_) source_->Poll(world.time(), raw_);
  // Gestures are judged in real time, which goes on through a pause.
  tracker_.Update(raw_, world.time().realtimeSinceStartup, input_);
}

}  // namespace engine

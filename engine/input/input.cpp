/*
 * Hands out the Input whose address SetCurrent last stored, without owning it, and a
 * default-constructed one while that pointer is null, so callers of Current() need no null check.
 */
#include "engine/input/input.h"

#include "engine/core/context.h"

#include "engine/core/log.h"

namespace engine {
namespace {
const Input*& CurrentInput() {
  static InContext<const Input*> input{nullptr};
  return input();
}
}  // namespace

const Input& Input::Current() {
  static const Input none;
  const Input* input = CurrentInput();
  return input ? *input : none;
}

void Input::SetCurrent(const Input* input) { CurrentInput() = input; }

const Touch& Input::GetTouch(int index) const {
  if (index >= 0 && index < touchCount_) return touches_[static_cast<size_t>(index)];
  // Static, because the caller receives a reference.
  static const Touch gone{.phase = TouchPhase::Canceled};
  LogError("Input::GetTouch({}): only {} touches this frame", index, touchCount_);
  return gone;
}

}  // namespace engine

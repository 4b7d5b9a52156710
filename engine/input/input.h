#pragma once
// ===== Input =====================================================================================
// The frame's input as game code reads it: the touches with their phases, the mouse and its buttons,
// and whether any key or the back key went down. Input::Current() is the state of the running
// InputSystem, rebuilt once a frame in FramePhase::Input, so every component sees the same input for
// the whole frame.
//
//   raw contacts (a backend's InputSource, each frame) -> InputTracker (phases, finger ids, taps)
//   -> Input::Current()
//
// Backends (the desktop window, the browser, the headless simulator's ScriptedInput) only list what
// is down; phases follow from successive frames here, the same way for all of them: a contact that
// did not move is Stationary, one that disappears has Ended, a cancelled frame Cancels every touch.
// Positions are in reference pixels from the bottom left, y up. Touches are in the order they began.
//
// Owns: the frame's input state. May call: engine/core. Must not: know of windows, devices or the
// game; read clocks (time comes from the world). Main thread only.
// =================================================================================================
#include <array>
#include <span>

#include "engine/input/raw_input.h"
#include "engine/input/touch.h"

namespace engine {

class Input {
 public:
  static constexpr int kMaxTouches = 10;

  // The current InputSystem's state; an empty one (no touch, no mouse, no key) when there is none.
  static const Input& Current();

  int TouchCount() const { return touchCount_; }
  // Touch `index` of this frame, 0 to TouchCount() - 1. Out of range: an error is logged and a
  // cancelled touch is returned.
  const Touch& GetTouch(int index) const;
  std::span<const Touch> Touches() const { return {touches_.data(), static_cast<size_t>(touchCount_)}; }

  bool MousePresent() const { return mousePresent_; }
  Vec2 MousePosition() const { return mousePosition_; }
  bool GetMouseButton(MouseButton button) const { return Bit(mouseHeld_, button); }     // down now
  bool GetMouseButtonDown(MouseButton button) const { return Bit(mouseDown_, button); } // went down this frame
  bool GetMouseButtonUp(MouseButton button) const { return Bit(mouseUp_, button); }     // went up this frame

  bool AnyKeyDown() const { return anyKeyDown_; }
  bool BackKeyDown() const { return backKeyDown_; }

 private:
  friend class InputTracker;
  friend class InputSystem;
  static bool Bit(uint8_t mask, MouseButton b) { return (mask >> static_cast<int>(b)) & 1u; }
  static void SetCurrent(const Input* input);

  std::array<Touch, kMaxTouches> touches_{};
  int touchCount_ = 0;
  bool mousePresent_ = false;
  Vec2 mousePosition_;
  uint8_t mouseHeld_ = 0, mouseDown_ = 0, mouseUp_ = 0;
  bool anyKeyDown_ = false;
  bool backKeyDown_ = false;
};

}  // namespace engine

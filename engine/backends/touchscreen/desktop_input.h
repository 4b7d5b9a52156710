#pragma once
// What the desktop's mouse, keyboard and touch screen (or the browser page's touches) did during one
// frame, in the shape a phone reports it: contacts (fingers) with ids and positions, plus the back key and "any key". The engine's
// input layer turns these into touch phases (began, moved, stationary, ended, cancelled).
//
// Positions are in reference pixels (1080x1920 portrait unless the window or page says otherwise), origin at
// the bottom left, y up.
#include <vector>

#include "engine/math/math.h"

namespace engine {

struct DesktopContact {
  int fingerId = 0;
  Vec2 position;
  Vec2 downPosition;       // where it touched down
  bool began = false;      // touched down during this frame
  bool down = true;        // still touching at the end of the frame; false once lifted or cancelled
  bool cancelled = false;  // taken away by the system (the window lost focus) rather than lifted
};

struct DesktopInput {
  // Every contact that touched at some point of this frame, in the order they touched down, as phones
  // order their touches. A finger lifted and put down again within one frame appears twice.
  std::vector<DesktopContact> contacts;
  bool backPressed = false;    // Escape (or a device's back key) went down this frame
  bool anyKeyPressed = false;  // a key or a mouse button went down this frame

  // Starts a frame: contacts lifted during the last one go, the others are no longer "began".
  void BeginFrame();
  void Press(int fingerId, Vec2 position);
  void Move(int fingerId, Vec2 position);
  void Release(int fingerId, Vec2 position);
  void CancelAll();
  bool IsDown(int fingerId) const;

 private:
  DesktopContact* Touching(int fingerId);
};

}  // namespace engine

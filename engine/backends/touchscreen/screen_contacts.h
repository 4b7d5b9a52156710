#pragma once
// What the screen was told during one frame, by the window's mouse, keyboard and touch screen or by
// the browser page's touches, in the shape a phone reports it: contacts (fingers) with positions,
// plus the back key and "any key". The engine's input layer turns these into touch phases (began,
// moved, stationary, ended, cancelled).
//
// A front end names its contacts by small finger numbers of its own (a mouse button, a device's
// finger through TouchFingers), which come back as soon as a finger lifts, and a finger can lift and
// land again within one frame; the engine follows contacts by an identity that must not be reused
// while it is still being followed. So every touch-down gets a fresh identity, counted from 2^48 up
// so that an input script's contacts, which play alongside, never meet one (its raw touches are below
// 2^31, its gestures' fingers counted from 2^32).
//
// Positions are in reference pixels (1080x1920 portrait unless the window or page says otherwise),
// origin at the bottom left, y up.
#include <cstdint>
#include <vector>

#include "engine/math/math.h"

namespace engine {

struct ScreenContact {
  int fingerId = 0;        // the front end's name for the finger, while it touches
  int64_t identity = 0;    // the engine's, for the whole of this contact
  Vec2 position;
  bool began = false;      // touched down during this frame
  bool down = true;        // still touching at the end of the frame; false once lifted or cancelled
  bool cancelled = false;  // taken away by the system (the window lost focus) rather than lifted
};

struct ScreenContacts {
  // Every contact that touched at some point of this frame, in the order they touched down, as phones
  // order their touches. A finger lifted and put down again within one frame appears twice.
  std::vector<ScreenContact> contacts;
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
  ScreenContact* Touching(int fingerId);
  int64_t nextIdentity_ = int64_t{1} << 48;
};

}  // namespace engine

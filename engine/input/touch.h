#pragma once
// One finger on the screen as the game sees it in a frame. Positions are in reference pixels (the
// game's 1080x1920 portrait frame unless the screen says otherwise) from the bottom-left corner, y up,
// so that pixel thresholds mean the same on every window and device.
#include <cstdint>

#include "engine/math/math.h"

namespace engine {

enum class TouchPhase : uint8_t {
  Began,       // the finger touched down this frame
  Moved,       // it moved since the last frame
  Stationary,  // it is down and did not move since the last frame
  Ended,       // it lifted this frame; the touch is gone next frame
  Canceled,    // the device took it away (focus lost); the touch is gone next frame
};

const char* ToString(TouchPhase phase);

struct Touch {
  // Small and reused: the lowest number no other touch of the frame holds, so the first finger
  // down is 0 and a second one 1.
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;       // reference pixels
  Vec2 deltaPosition;  // reference pixels moved since the last frame; 0 in the frame it began
  float deltaTime = 0; // real seconds since the last frame reported this touch; 0 when it began
  // 1 for a touch on its own; one more for each quick tap in the same place before it.
  int tapCount = 1;
};

}  // namespace engine

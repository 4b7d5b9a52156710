#pragma once
// What the game asks of the application's frame pacing: a target frame rate and whether to wait for
// vertical synchronisation. The game records its request here; the window front end reads it each
// frame and paces itself by it. The headless simulator steps at its own fixed rate and ignores it.
#include "engine/core/context.h"

namespace game {

class ApplicationSettings {
 public:
  // Frames per second; until the game asks, -1: the front end's own default.
  static int TargetFrameRate() { return targetFrameRate_(); }
  static void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_() = framesPerSecond; }
  // Vertical blanks to wait per frame; 0 = vertical synchronisation off.
  static int VSyncCount() { return vSyncCount_(); }
  static void SetVSyncCount(int count) { vSyncCount_() = count; }

 private:
  static inline engine::InContext<int> targetFrameRate_{-1};
  static inline engine::InContext<int> vSyncCount_{1};
};

}  // namespace game

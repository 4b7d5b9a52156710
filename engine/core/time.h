#pragma once
// Game time for one world. Scaled time stops at a time scale of 0 (pause); unscaled and real time do not.
// Headless runs advance "real" time by the fixed step too, so a run repeats exactly from its seed and input.
#include <cstdint>

namespace engine {

struct Time {
  float timeScale = 1.0f;
  // A long frame (a hitch, a debugger stop) is cut to this many seconds before scaling.
  float maximumDeltaTime = 1.0f / 3.0f;

  float deltaTime = 0;          // scaled seconds of this frame
  float unscaledDeltaTime = 0;  // seconds of this frame, ignoring the time scale
  double time = 0;              // scaled seconds since start
  double unscaledTime = 0;      // unscaled seconds since start
  double realtimeSinceStartup = 0;
  uint64_t frameCount = 0;

  void Advance(float rawSeconds) {
    float unscaled = rawSeconds < 0 ? 0 : (rawSeconds > maximumDeltaTime ? maximumDeltaTime : rawSeconds);
    unscaledDeltaTime = unscaled;
    deltaTime = unscaled * timeScale;
    time += deltaTime;
    unscaledTime += unscaled;
    realtimeSinceStartup += rawSeconds < 0 ? 0 : rawSeconds;
    ++frameCount;
  }
};

}  // namespace engine

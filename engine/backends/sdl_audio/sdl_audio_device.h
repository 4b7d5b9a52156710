#pragma once
// ===== SDL audio device ==========================================================================
// Plays a Mixer through the default SDL audio output, as float32 stereo at the mixer's rate (SDL
// converts when the hardware wants something else). SDL's audio thread calls Mixer::Mix for each
// buffer and copies nothing else: the mixer's own mutex guards its state (engine/audio/mixer.h), so
// the game thread goes on changing sources through the mixer as before.
//
// No device - no sound card, a headless machine, a driver that will not open - means silence and one
// warning in the log, never a failure: the game plays on muted.
//
// May call: SDL's audio functions, the Mixer, the log (from the game thread only, never from the
// audio callback). Must not: be seen by game code, which knows only the mixer.
// =================================================================================================
#include <cstdint>

#include "engine/audio/mixer.h"

namespace engine {

class SdlAudioDevice {
 public:
  // Frames per device buffer: about 10.7 ms at 48 kHz, short enough that a one-shot starts promptly.
  static constexpr int kBufferFrames = 512;

  // Opens the default output and starts pulling frames from mixer, which must outlive this device.
  explicit SdlAudioDevice(Mixer& mixer);
  ~SdlAudioDevice();
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  // False when no device could be opened and the game is muted.
  bool IsOpen() const { return device_ != 0; }

 private:
  static void Pull(void* device, uint8_t* stream, int bytes);

  Mixer& mixer_;
  uint32_t device_ = 0;
  bool audioStarted_ = false;
};

}  // namespace engine

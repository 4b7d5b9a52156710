#pragma once
// ===== Browser audio device ========================================================================
// Plays a Mixer through the browser's Web Audio, by way of Emscripten's OpenAL: one streaming source
// fed a queue of short float32 stereo buffers at the mixer's rate. The page has no audio thread, so
// the front end calls Pump once a frame; it mixes just enough to keep about kAheadSeconds queued, so a
// one-shot started now is heard within that time, and a frame that comes late is bridged.
//
// Browsers keep sound off until the player has touched the page: Resume, called after a touch ends,
// starts it. While the page is hidden no frame runs, the queue runs dry and the game is silent, as it
// is paused anyway. No Web Audio at all means silence and one warning, never a failure.
//
// May call: OpenAL, the Mixer, the log. Must not: be seen by game code, which knows only the mixer.
// =================================================================================================
#include <AL/al.h>
#include <AL/alc.h>

#include <vector>

#include "engine/audio/mixer.h"

namespace engine {

class WebAudioDevice {
 public:
  static constexpr int kBufferFrames = 1024;  // about 21 ms at 48 kHz
  static constexpr int kBuffers = 8;          // so up to about 170 ms can be queued
  static constexpr double kAheadSeconds = 0.1;

  // Opens the default output; `mixer` must outlive this device.
  explicit WebAudioDevice(Mixer& mixer);
  ~WebAudioDevice();
  WebAudioDevice(const WebAudioDevice&) = delete;
  WebAudioDevice& operator=(const WebAudioDevice&) = delete;

  // Whether the browser plays it: opened, and started by a user gesture.
  bool Running() const;
  // Tops the queue up; once a frame.
  void Pump();
  // Starts the browser's sound after a user gesture; harmless when it already runs.
  void Resume();

 private:
  void Queue(ALuint buffer);

  Mixer& mixer_;
  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  ALuint source_ = 0;
  ALuint buffers_[kBuffers] = {};
  std::vector<ALuint> idle_;  // those of buffers_ not queued
  std::vector<float> mix_;
};

}  // namespace engine

#include "engine/backends/sdl_audio/sdl_audio_device.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace engine {
namespace {

// The sound libraries below SDL (ALSA above all) write their own lines to standard error while SDL
// tries one output after another, before the game could say in one line what it found. What matters
// of it comes back through SDL_GetError, so standard error is set aside while SDL looks.
class QuietStandardError {
 public:
  QuietStandardError() : saved_(::dup(STDERR_FILENO)) {
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
    if (null >= 0) ::close(null);
  }
  ~QuietStandardError() {
    if (saved_ < 0) return;
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_;
};

}  // namespace

SdlAudioDevice::SdlAudioDevice(Mixer& mixer) : mixer_(mixer) {
  int started = 0;
  {
    QuietStandardError quiet;
    started = SDL_InitSubSystem(SDL_INIT_AUDIO);
  }
  if (started != 0) {
    LogWarning("audio: no audio output ({}); the game plays muted", SDL_GetError());
    return;
  }
  audioStarted_ = true;
  SDL_AudioSpec wanted{};
  wanted.freq = mixer.SampleRate();
  wanted.format = AUDIO_F32SYS;
  wanted.channels = Mixer::kOutputChannels;
  wanted.samples = kBufferFrames;
  wanted.callback = &SdlAudioDevice::Pull;
  wanted.userdata = this;
  // No changes allowed: SDL converts to whatever the hardware takes, so the mixer always gets the
  // layout it renders.
  {
    QuietStandardError quiet;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  }
  if (device_ == 0) {
    LogWarning("audio: the default audio device did not open ({}); the game plays muted", SDL_GetError());
    return;
  }
  SDL_PauseAudioDevice(device_, 0);
}

SdlAudioDevice::~SdlAudioDevice() {
  // Closing waits for a callback under way, so the mixer is not touched after this returns.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Pull(void* device, uint8_t* stream, int bytes) {
  auto* self = static_cast<SdlAudioDevice*>(device);
  const int frames = bytes / static_cast<int>(sizeof(float) * Mixer::kOutputChannels);
  self->mixer_.Mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace engine

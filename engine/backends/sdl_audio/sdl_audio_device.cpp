#include "engine/backends/sdl_audio/sdl_audio_device.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace engine {

SdlAudioDevice::SdlAudioDevice(Mixer& mixer) : mixer_(mixer) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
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
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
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

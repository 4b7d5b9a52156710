/*
 * Pump moves buffers in a circle: played ones come off the source into idle_, and idle ones are
 * filled from the mixer and queued again. A null context_ marks a device that failed to open, and
 * the public methods then do nothing.
 */
#include "engine/backends/web/web_audio_device.h"

#include <emscripten.h>

#include "engine/core/log.h"

// The extension's format, which Emscripten's OpenAL takes: the mixer's floats go in unconverted.
#ifndef AL_FORMAT_STEREO_FLOAT32
#define AL_FORMAT_STEREO_FLOAT32 0x10011
#endif

namespace engine {
namespace {

// OpenAL has no call for it; its context's Web Audio context is what the browser holds suspended.
EM_JS(void, ResumeWebAudio, (), {
  if (typeof AL !== 'undefined' && AL.currentCtx && AL.currentCtx.audioCtx.state === 'suspended')
    AL.currentCtx.audioCtx.resume();
});

EM_JS(bool, WebAudioRunning, (), {
  return typeof AL !== 'undefined' && !!AL.currentCtx && AL.currentCtx.audioCtx.state === 'running';
});

}  // namespace

WebAudioDevice::WebAudioDevice(Mixer& mixer) : mixer_(mixer), mix_(kBufferFrames * Mixer::kOutputChannels) {
  device_ = alcOpenDevice(nullptr);
  if (device_) {
    const ALCint attributes[] = {ALC_FREQUENCY, mixer_.SampleRate(), 0};
    context_ = alcCreateContext(device_, attributes);
  }
  // Reached when either the device or the context is missing, so a device opened without a context
  // is closed here; the destructor returns early in that case.
  if (!context_) {
    LogWarning("audio: the browser offers no Web Audio; the game plays muted");
    if (device_) alcCloseDevice(device_);
    device_ = nullptr;
    return;
  }
  alcMakeContextCurrent(context_);
  alGenSources(1, &source_);
  alGenBuffers(kBuffers, buffers_);
  idle_.assign(buffers_, buffers_ + kBuffers);
}

WebAudioDevice::~WebAudioDevice() {
  if (!context_) return;
  // Stopping the source and detaching its queue comes first, since OpenAL refuses to delete
  // buffers still attached to a source. The context is likewise made non-current before it is
  // destroyed.
  alSourceStop(source_);
  alSourcei(source_, AL_BUFFER, 0);
  alDeleteSources(1, &source_);
  alDeleteBuffers(kBuffers, buffers_);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

void WebAudioDevice::Queue(ALuint buffer) {
  mixer_.Mix(mix_.data(), kBufferFrames);
  // OpenAL copies the samples, so the one mix_ array serves every buffer.
  alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, mix_.data(), static_cast<ALsizei>(mix_.size() * sizeof(float)),
               mixer_.SampleRate());
  alSourceQueueBuffers(source_, 1, &buffer);
}

bool WebAudioDevice::Running() const { return context_ && WebAudioRunning(); }

void WebAudioDevice::Pump() {
  if (!Running()) return;
  ALint processed = 0;
  alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
  for (; processed > 0; --processed) {
    ALuint done = 0;
    alSourceUnqueueBuffers(source_, 1, &done);
    idle_.push_back(done);
  }
  // Read after the played buffers are taken off, so it counts what is still to be heard.
  ALint queued = 0;
  alGetSourcei(source_, AL_BUFFERS_QUEUED, &queued);
  // At 48 kHz, 0.1 * 48000 / 1024 is 4.69, cut to 4 and raised to 5 buffers, about 107 ms.
  const int wanted = static_cast<int>(kAheadSeconds * mixer_.SampleRate() / kBufferFrames) + 1;
  while (queued < wanted && !idle_.empty()) {
    Queue(idle_.back());
    idle_.pop_back();
    ++queued;
  }
  ALint state = 0;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  if (state != AL_PLAYING && queued > 0) alSourcePlay(source_);  // started, or run dry and refilled
}

void WebAudioDevice::Resume() {
  if (context_) ResumeWebAudio();
}

}  // namespace engine

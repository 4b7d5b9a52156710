#pragma once
// ===== Audio =====================================================================================
// The engine's sound: clips (audio_clip.h) read from WAV files (wav_reader.h) or rendered from the
// sound definitions authored in content/sounds (synth/), found by name in a clip library
// (clip_library.h), played by sources through this mixer, and carried by scene objects as AudioSource
// components (audio_source.h, registered for content by register.h).
//
// The mixer owns every source and voice and the named groups ("Master" plus, by default, "Music" and
// "SFX"), each with an attenuation in decibels. Mix() renders all playing voices into interleaved
// stereo float frames at the mixer's rate; a device backend (engine/backends/sdl_audio) only copies
// those frames out, and tests read them to check what would be heard.
//
// Threads: the game thread changes sources and groups; the device's audio thread calls Mix(). Both go
// through one std::mutex. The audio thread holds it for a single Mix of one device buffer (tens of
// microseconds for dozens of voices), the game thread only for a few field writes, so neither waits
// long. Mix() allocates nothing and never releases a clip; clip references are dropped on the game
// thread, outside the lock.
//
// Time: sources advance only by being mixed (or advanced unheard by Advance), in frames of the mixer's
// rate. A source "is playing" from Play() (or PlayOneShot()) until a Mix has rendered the last frame of
// its non-looping clip, or until Stop(); a looping clip plays until stopped. Nothing needs calling once
// a frame; but with no device (or a test) mixing, nothing advances and a started clip stays "playing".
//
// May call: engine/core (log, content errors, reflection, components). Must not: know of the game,
// or of any device; the mixer itself knows nothing of scene objects.
// =================================================================================================
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/voice.h"

namespace engine {

struct MixerGroupId {
  uint16_t index = 0;  // 0 is the master group
  constexpr bool operator==(const MixerGroupId&) const = default;
};

// A weak handle: once its source is destroyed, every call with it does nothing and every query answers
// as for a silent source.
struct AudioSourceHandle {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 is "none"
  constexpr bool operator==(const AudioSourceHandle&) const = default;
  constexpr explicit operator bool() const { return generation != 0; }
};

struct MixerSettings {
  int sampleRate = 48000;  // output frames per second
  // Overlapping one-shots of all sources share this many voices; when all are busy, a new one-shot
  // takes over the voice of the oldest.
  int oneShotVoices = 32;
  // Groups routed into "Master", by name.
  std::vector<std::string> groups = {"Music", "SFX"};
};

class Mixer {
 public:
  static constexpr std::string_view kMasterGroup = "Master";
  static constexpr int kOutputChannels = 2;
  static constexpr float kMinPitch = 1.0f / 16.0f;
  static constexpr float kMaxPitch = 16.0f;

  // Throws std::invalid_argument for a rate that is not positive, a voice count below 1, or a group
  // name that is empty, repeated or "Master".
  explicit Mixer(MixerSettings settings = {});
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // The mixer audio source components play through (game thread only): the most recently made one.
  // It must outlive every world whose sources use it.
  static Mixer* Current();
  void MakeCurrent();

  int SampleRate() const { return sampleRate_; }

  // --- Groups
  std::optional<MixerGroupId> FindGroup(std::string_view name) const;
  MixerGroupId MasterGroup() const { return {}; }
  // Decibels, clamped to +20; −80 or below (also −∞ and NaN) silences the group.
  void SetAttenuation(MixerGroupId group, float decibels);
  float Attenuation(MixerGroupId group) const;

  // --- Sources
  AudioSourceHandle CreateSource(MixerGroupId output = {});
  void DestroySource(AudioSourceHandle source);
  bool IsAlive(AudioSourceHandle source) const;

  // The clip Play() plays. Changing it stops that clip (one-shots go on); null or empty clips clear it.
  void SetClip(AudioSourceHandle source, AudioClipPtr clip);
  AudioClipPtr Clip(AudioSourceHandle source) const;
  // Linear gain, clamped to [0, 1]; applies to the clip and the one-shots, from the next Mix on
  // (ramped over that mix, so a fade does not click).
  void SetVolume(AudioSourceHandle source, float volume);
  // Playback-rate factor, clamped to [kMinPitch, kMaxPitch]: 2 plays an octave up in half the time.
  void SetPitch(AudioSourceHandle source, float pitch);
  // Read at the clip's end: turning looping off lets the current pass finish and starts no new one.
  void SetLoop(AudioSourceHandle source, bool loop);
  void SetOutput(AudioSourceHandle source, MixerGroupId group);

  // Plays the source's clip from its start (restarting it if it was playing).
  void Play(AudioSourceHandle source);
  // Plays clip once on top of whatever the source plays, with the source's volume × volumeScale, pitch
  // and group. A null or empty clip is ignored.
  void PlayOneShot(AudioSourceHandle source, AudioClipPtr clip, float volumeScale = 1.0f);
  // Stops the clip and every one-shot of the source.
  void Stop(AudioSourceHandle source);
  // The clip or any one-shot of the source is still to be heard (see the head of this file).
  bool IsPlaying(AudioSourceHandle source) const;
  // Seconds into the source's clip (not its one-shots); 0 when the clip is not playing.
  double PlaybackSeconds(AudioSourceHandle source) const;

  // --- Output
  // Renders the next frames into out (frames × 2 floats, interleaved left/right), overwriting it, and
  // advances every playing voice. Samples are clamped to [-1, 1]. Allocates nothing.
  void Mix(float* out, int frames);
  // Advances every playing voice by frames as Mix would, rendering nothing: the sound of a run that
  // has no device to hear it. Allocates nothing.
  void Advance(int frames);

 private:
  struct Source {
    uint32_t generation = 1;
    bool alive = false;
    Voice clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    uint16_t group = 0;
  };
  struct OneShot {
    Voice voice;
    uint32_t source = 0;
    uint64_t serial = 0;  // order of starting, to find the oldest
  };

  Source* Find(AudioSourceHandle handle);
  const Source* Find(AudioSourceHandle handle) const;
  float Gain(const Source& source, float volumeScale) const;
  double Step(const Source& source, const AudioClip& clip) const;
  // Calls voiceStep(voice, step, loop, gain) for every playing voice, in Mix's order; under the lock.
  template <typename VoiceStep>
  void ForEachPlayingVoice(VoiceStep voiceStep);

  const int sampleRate_;
  mutable std::mutex mutex_;
  std::vector<std::string> groupNames_;  // [0] is "Master"
  std::vector<float> groupDecibels_;
  std::vector<float> groupGains_;
  std::vector<Source> sources_;
  std::vector<uint32_t> freeSources_;
  std::vector<OneShot> oneShots_;
  uint64_t nextSerial_ = 1;
};

}  // namespace engine

/*
 * Mixes the clips and one-shots of many sources into one stereo buffer. Sources sit in reusable
 * slots named by index and generation; calls that take a source handle lock mutex_, resolve the
 * handle through Find and quietly give up on a stale one. One-shots use a fixed pool of voices
 * shared by the sources and point back at their source's slot for volume, pitch and group. Mix and
 * Advance walk the same playing voices, the first writing sound and the second only moving them
 * on.
 */
#include "engine/audio/mixer.h"

#include "engine/core/context.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/audio/decibels.h"

namespace engine {
namespace {
Mixer*& CurrentMixer() {
  static InContext<Mixer*> current{nullptr};
  return current();
}
}  // namespace

Mixer* Mixer::Current() { return CurrentMixer(); }
void Mixer::MakeCurrent() { CurrentMixer() = this; }

Mixer::~Mixer() {
  if (CurrentMixer() == this) CurrentMixer() = nullptr;
}

Mixer::Mixer(MixerSettings settings) : sampleRate_(settings.sampleRate) {
  if (settings.sampleRate <= 0) throw std::invalid_argument("mixer sample rate must be positive");
  if (settings.oneShotVoices < 1) throw std::invalid_argument("mixer needs at least one one-shot voice");
  // Entered before the configured groups, so it gets index 0 and the duplicate check below also
  // refuses a second "Master".
  groupNames_.emplace_back(kMasterGroup);
  for (auto& name : settings.groups) {
    if (name.empty() || std::find(groupNames_.begin(), groupNames_.end(), name) != groupNames_.end())
      throw std::invalid_argument("mixer group names must be non-empty, unique and not \"Master\": \"" + name + "\"");
    groupNames_.push_back(std::move(name));
  }
  groupDecibels_.assign(groupNames_.size(), 0.0f);
  groupGains_.assign(groupNames_.size(), 1.0f);
  oneShots_.resize(static_cast<size_t>(settings.oneShotVoices));
  // Comes last, so a constructor that throws never leaves a dead mixer current.
  MakeCurrent();
}

// Takes no lock: the names are filled in by the constructor and not changed afterwards.
std::optional<MixerGroupId> Mixer::FindGroup(std::string_view name) const {
  auto it = std::find(groupNames_.begin(), groupNames_.end(), name);
  if (it == groupNames_.end()) return std::nullopt;
  return MixerGroupId{static_cast<uint16_t>(it - groupNames_.begin())};
}

void Mixer::SetAttenuation(MixerGroupId group, float decibels) {
  std::lock_guard lock(mutex_);
  if (group.index >= groupGains_.size()) return;
  // The stored value is what Attenuation reads back: 30 is kept as 20 with a gain of 10, while
  // -100 stays -100 with a gain of 0.
  groupDecibels_[group.index] = std::isnan(decibels) ? kSilenceDecibels : std::min(decibels, kMaxDecibels);
  groupGains_[group.index] = DecibelsToGain(decibels);
}

float Mixer::Attenuation(MixerGroupId group) const {
  std::lock_guard lock(mutex_);
  return group.index < groupDecibels_.size() ? groupDecibels_[group.index] : kSilenceDecibels;
}

AudioSourceHandle Mixer::CreateSource(MixerGroupId output) {
  std::lock_guard lock(mutex_);
  uint32_t index;
  if (!freeSources_.empty()) {
    index = freeSources_.back();
    freeSources_.pop_back();
  } else {
    index = static_cast<uint32_t>(sources_.size());
    sources_.emplace_back();
  }
  Source& s = sources_[index];
  // The generation must survive the reset. Source{} would set it back to 1 and bring the slot's
  // very first handle back to life.
  uint32_t generation = s.generation;
  s = Source{};
  s.generation = generation;
  s.alive = true;
  // An unknown group falls back to the master here, whereas SetOutput ignores it and keeps the
  // present one.
  s.group = output.index < groupGains_.size() ? output.index : 0;
  return {index, generation};
}

void Mixer::DestroySource(AudioSourceHandle handle) {
  // Clips are released here, after the lock, so the audio thread never waits on a free.
  std::vector<AudioClipPtr> released;
  released.reserve(1 + oneShots_.size());  // the pool's size never changes after construction
  {
    std::lock_guard lock(mutex_);
    Source* s = Find(handle);
    if (!s) return;
    released.push_back(std::move(s->clip.clip));
    for (auto& shot : oneShots_) {
      // Voices that have finished are included, since they keep their clip until the voice is
      // reused. Clearing them all also keeps old one-shots from being taken for those of the
      // slot's next source.
      if (shot.source == handle.index && shot.voice.clip) {
        shot.voice.playing = false;
        released.push_back(std::move(shot.voice.clip));
      }
    }
    s->alive = false;
    s->clip.playing = false;
    // Generation 0 is "none", so skip it when wrapping.
    if (++s->generation == 0) s->generation = 1;
    freeSources_.push_back(handle.index);
  }
}

bool Mixer::IsAlive(AudioSourceHandle handle) const {
  std::lock_guard lock(mutex_);
  return Find(handle) != nullptr;
}

void Mixer::SetClip(AudioSourceHandle handle, AudioClipPtr clip) {
  // Frames() may render the clip, so it is called before the lock is taken; the audio thread would
  // otherwise wait for the whole rendering.
  if (clip && clip->Frames() == 0) clip.reset();
  std::lock_guard lock(mutex_);
  Source* s = Find(handle);
  if (!s) return;
  // The previous clip leaves through the argument, freed after the lock is released.
  std::swap(s->clip.clip, clip);
  s->clip.playing = false;
  s->clip.position = 0.0;
}

AudioClipPtr Mixer::Clip(AudioSourceHandle handle) const {
  std::lock_guard lock(mutex_);
  const Source* s = Find(handle);
  return s ? s->clip.clip : nullptr;
}

void Mixer::SetVolume(AudioSourceHandle handle, float volume) {
  std::lock_guard lock(mutex_);
  if (Source* s = Find(handle)) s->volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

void Mixer::SetPitch(AudioSourceHandle handle, float pitch) {
  std::lock_guard lock(mutex_);
  if (Source* s = Find(handle)) s->pitch = std::isnan(pitch) ? 1.0f : std::clamp(pitch, kMinPitch, kMaxPitch);
}

void Mixer::SetLoop(AudioSourceHandle handle, bool loop) {
  std::lock_guard lock(mutex_);
  if (Source* s = Find(handle)) s->loop = loop;
}

void Mixer::SetOutput(AudioSourceHandle handle, MixerGroupId group) {
  std::lock_guard lock(mutex_);
  if (Source* s = Find(handle); s && group.index < groupGains_.size()) s->group = group.index;
}

void Mixer::Play(AudioSourceHandle handle) {
  std::lock_guard lock(mutex_);
  Source* s = Find(handle);
  if (!s || !s->clip.clip) return;
  s->clip.Start(Gain(*s, 1.0f));
}

void Mixer::PlayOneShot(AudioSourceHandle handle, AudioClipPtr clip, float volumeScale) {
  if (!clip || clip->Frames() == 0) return;
  std::lock_guard lock(mutex_);
  Source* s = Find(handle);
  if (!s) return;
  // A voice is free when it is not playing, even if it still holds a clip. With none free, the
  // lowest serial is the oldest, and it is cut off even if it belongs to another source.
  auto free = std::find_if(oneShots_.begin(), oneShots_.end(), [](const OneShot& o) { return !o.voice.playing; });
  auto slot = free != oneShots_.end()
                  ? free
                  : std::min_element(oneShots_.begin(), oneShots_.end(),
                                     [](const OneShot& a, const OneShot& b) { return a.serial < b.serial; });
  // The voice's previous clip leaves through the argument, freed after the lock is released.
  std::swap(slot->voice.clip, clip);
  // There is no upper limit: 2 doubles the one-shot, and only the finished mix is clamped.
  slot->voice.volumeScale = std::isnan(volumeScale) ? 0.0f : std::max(volumeScale, 0.0f);
  slot->source = handle.index;
  slot->serial = nextSerial_++;
  slot->voice.Start(Gain(*s, slot->voice.volumeScale));
}

void Mixer::Stop(AudioSourceHandle handle) {
  std::lock_guard lock(mutex_);
  Source* s = Find(handle);
  if (!s) return;
  // The clip references stay where they are, so Play can start the source again and nothing is
  // freed under the lock.
  s->clip.playing = false;
  s->clip.position = 0.0;
  for (auto& shot : oneShots_)
    if (shot.source == handle.index) shot.voice.playing = false;
}

bool Mixer::IsPlaying(AudioSourceHandle handle) const {
  std::lock_guard lock(mutex_);
  const Source* s = Find(handle);
  if (!s) return false;
  if (s->clip.playing) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(),
                     [&](const OneShot& o) { return o.voice.playing && o.source == handle.index; });
}

double Mixer::PlaybackSeconds(AudioSourceHandle handle) const {
  std::lock_guard lock(mutex_);
  const Source* s = Find(handle);
  if (!s || !s->clip.playing) return 0.0;
  // The position counts frames of the clip, so it is divided by the clip's own rate and not the
  // mixer's. A playing voice has a clip, because Play refuses to start without one and SetClip
  // stops the voice.
  return s->clip.position / s->clip.clip->SampleRate();
}

template <typename VoiceStep>
void Mixer::ForEachPlayingVoice(VoiceStep voiceStep) {
  for (Source& s : sources_) {
    if (!s.alive || !s.clip.playing) continue;
    voiceStep(s.clip, Step(s, *s.clip.clip), s.loop, Gain(s, 1.0f));
  }
  for (OneShot& shot : oneShots_) {
    if (!shot.voice.playing) continue;
    // The index is valid and the source alive: slots are never removed from sources_, and
    // DestroySource stops the one-shots of the source it ends.
    const Source& s = sources_[shot.source];
    voiceStep(shot.voice, Step(s, *shot.voice.clip), false, Gain(s, shot.voice.volumeScale));
  }
}

void Mixer::Mix(float* out, int frames) {
  if (frames <= 0) return;
  // Voices are mixed on top of this silence, which is also the whole result when nothing plays.
  std::fill(out, out + static_cast<size_t>(frames) * kOutputChannels, 0.0f);
  std::lock_guard lock(mutex_);
  ForEachPlayingVoice(
      [&](Voice& voice, double step, bool loop, float gain) { MixVoice(voice, step, loop, gain, out, frames); });
  for (size_t i = 0, n = static_cast<size_t>(frames) * kOutputChannels; i < n; ++i)
    out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void Mixer::Advance(int frames) {
  if (frames <= 0) return;
  std::lock_guard lock(mutex_);
  ForEachPlayingVoice(
      [&](Voice& voice, double step, bool loop, float gain) { AdvanceVoice(voice, step, loop, gain, frames); });
}

// Call with mutex_ held, and do not keep the pointer past the lock: CreateSource may grow sources_
// and move every slot. An empty handle never matches, since no slot has generation 0.
Mixer::Source* Mixer::Find(AudioSourceHandle handle) {
  if (handle.index >= sources_.size()) return nullptr;
  Source& s = sources_[handle.index];
  return s.alive && s.generation == handle.generation ? &s : nullptr;
}

const Mixer::Source* Mixer::Find(AudioSourceHandle handle) const {
  // Casting const away is harmless here because the other overload only reads.
  return const_cast<Mixer*>(this)->Find(handle);
}

float Mixer::Gain(const Source& source, float volumeScale) const {
  return source.volume * volumeScale * groupGains_[source.group] * groupGains_[0];
}

// Clip frames to move per output frame. A 24000 Hz clip at pitch 2 in a 48000 Hz mixer gives 0.5 x
// 2 = 1.
double Mixer::Step(const Source& source, const AudioClip& clip) const {
  return static_cast<double>(clip.SampleRate()) / sampleRate_ * source.pitch;
}

}  // namespace engine

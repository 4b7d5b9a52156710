/*
 * Keeps the clip, volume, pitch, loop and output group in the component and mirrors them to a
 * mixer source while one exists, so values set before creation are not lost. OnCreate binds to the
 * current mixer and pushes the stored settings; from then on their setters write to both places,
 * and playback calls go on to the mixer. Release ends the binding, after which playback calls do
 * nothing.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

AudioSource::~AudioSource() { Release(); }

void AudioSource::SetClip(AudioClipPtr clip) {
  clip_ = std::move(clip);
  if (mixer_) mixer_->SetClip(source_, clip_);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  if (mixer_) mixer_->SetVolume(source_, volume_);
}

void AudioSource::SetPitch(float pitch) {
  pitch_ = std::isnan(pitch) ? 1.0f : std::clamp(pitch, Mixer::kMinPitch, Mixer::kMaxPitch);
  if (mixer_) mixer_->SetPitch(source_, pitch_);
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  if (mixer_) mixer_->SetLoop(source_, loop_);
}

// Before OnCreate the group is looked up in the current mixer, so the name is checked even though
// there is no source to route yet. With no mixer at all this returns false and keeps the old name.
bool AudioSource::SetOutput(const std::string& group) {
  const Mixer* mixer = mixer_ ? mixer_ : Mixer::Current();
  if (!mixer) return false;
  auto id = mixer->FindGroup(group);
  if (!id) return false;
  output_.name = group;
  if (mixer_) mixer_->SetOutput(source_, *id);
  return true;
}

void AudioSource::Play() {
  if (!mixer_) return;
  if (!gameObject().ActiveInHierarchy()) {
    LogWarning("audio: {} cannot play while inactive", gameObject().Path());
    return;
  }
  mixer_->Play(source_);
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
  if (!mixer_ || !clip) return;
  if (!gameObject().ActiveInHierarchy()) {
    LogWarning("audio: {} cannot play \"{}\" while inactive", gameObject().Path(), clip->Name());
    return;
  }
  mixer_->PlayOneShot(source_, std::move(clip), volumeScale);
}

void AudioSource::Stop() {
  if (mixer_) mixer_->Stop(source_);
}

bool AudioSource::IsPlaying() const { return mixer_ && mixer_->IsPlaying(source_); }

double AudioSource::Time() const { return mixer_ ? mixer_->PlaybackSeconds(source_) : 0.0; }

void AudioSource::OnCreate() {
  mixer_ = Mixer::Current();
  if (!mixer_) return;
  // The group was checked when the content loaded; a source made in code starts on the master.
  source_ = mixer_->CreateSource(mixer_->FindGroup(output_.name).value_or(mixer_->MasterGroup()));
  mixer_->SetClip(source_, clip_);
  mixer_->SetVolume(source_, volume_);
  mixer_->SetPitch(source_, pitch_);
  mixer_->SetLoop(source_, loop_);
}

void AudioSource::OnActivate() {
  if (playOnActivate_ && clip_) Play();
}

void AudioSource::OnDeactivate() { Stop(); }

void AudioSource::OnDestroy() { Release(); }

// Runs from both OnDestroy and the destructor; clearing mixer_ makes the second call do nothing.
void AudioSource::Release() {
  if (mixer_) mixer_->DestroySource(source_);
  mixer_ = nullptr;
  source_ = {};
}

}  // namespace engine

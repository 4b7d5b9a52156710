#pragma once
// A scene object's sound: a component over one mixer source (mixer.h). Its authored fields are the
// clip (by name), volume (0-1), pitch (a rate factor: 2 is an octave up in half the time), loop, play
// on activation, and the output group ("Music", "SFX" or "Master"). Changing any of them from code
// reaches the mixer at once and is heard from the next device buffer.
//
// It plays through the current mixer (Mixer::Current()) from its creation to its destruction; with no
// mixer it is silent and never playing. Deactivating the object stops it, as does destroying it;
// an inactive object's source does not play. "Playing" means what the mixer means: until its
// non-looping clip, or the last of its one-shots, has been fully mixed.
#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/audio/output_group_field.h"
#include "engine/core/component.h"

namespace engine {

class TypeRegistry;

class AudioSource : public Component {
 public:
  AudioSource() = default;
  ~AudioSource() override;

  const AudioClipPtr& Clip() const { return clip_; }
  // A new clip stops the one playing (one-shots go on).
  void SetClip(AudioClipPtr clip);
  float Volume() const { return volume_; }
  void SetVolume(float volume);  // linear, clamped to [0, 1]
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch);  // clamped to [Mixer::kMinPitch, Mixer::kMaxPitch]
  bool Loop() const { return loop_; }
  // Turning looping off lets the pass under way finish.
  void SetLoop(bool loop);
  bool PlayOnActivate() const { return playOnActivate_; }
  void SetPlayOnActivate(bool play) { playOnActivate_ = play; }
  const std::string& Output() const { return output_.name; }
  // False (and nothing changed) for a group the mixer does not have.
  bool SetOutput(const std::string& group);

  // Plays the clip from its start. Does nothing on an inactive object.
  void Play();
  // Plays clip once over whatever this source plays; a null clip is ignored.
  void PlayOneShot(AudioClipPtr clip, float volumeScale = 1.0f);
  // Stops the clip and every one-shot.
  void Stop();
  bool IsPlaying() const;
  // Seconds into the clip; 0 when it is not playing.
  double Time() const;

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnDestroy() override;

 private:
  friend void RegisterAudioTypes(TypeRegistry& registry);
  void Release();

  // Authored.
  AudioClipPtr clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  bool playOnActivate_ = true;
  OutputGroup output_;

  Mixer* mixer_ = nullptr;
  AudioSourceHandle source_;
};

}  // namespace engine

#pragma once
// ===== Game services: sound =======================================================================
// AudioManager is the one place through which the game makes sound. Every other part of the game
// hands it clips; none plays audio by itself.
//
// Owns: six channels (audio sources on child objects of the manager: background music, music events,
// spell effects, unit effects, interface, counting ticks), the two volume factors (music, effects)
// saved in the plain store as "AUDIO_MUSIC" and "AUDIO_SFX" and applied to the mixer groups "Music"
// and "SFX" as 20·ln(factor) decibels (a factor of 0 is silence), the background music with its
// cross-fade, the looping tick of count-ups with its closing tick, and the error sound.
// May call: the engine's audio sources and the current mixer, the saved state's plain store. It answers
// the game flow's music requests (GameManager's hooks, connected where the game is assembled).
// Must not: decide which music a moment of the game wants (the game flow asks), or fade in real time:
// fades run on scaled frame time, so a paused game holds its music mid-fade.
//
// Music: a request stops the fade under way where it is, fades the music channel down to 0.1, puts the
// new track on (from its start, even when it is the same track) and fades it up to 1, at
// 1/MusicTransitionSpeed of full volume per second. Each request is told to OnMusicChanged.
// Main thread only.
// ===================================================================================================
#include <string_view>

#include "engine/core/context.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/bounded_float.h"
#include "game/core/singleton.h"
#include "game/services/audio_clip_data.h"
#include "game/core/background_music_type.h"

namespace game {

class AudioManager : public Singleton<AudioManager> {
 public:
  static constexpr std::string_view AUDIO_MUSIC = "AUDIO_MUSIC";
  static constexpr std::string_view AUDIO_SFX = "AUDIO_SFX";
  static constexpr float kDefaultVolumeFactor = 0.8f;
  static constexpr std::string_view kMusicGroup = "Music";
  static constexpr std::string_view kSfxGroup = "SFX";

  // Told each background music request, as it is made.
  static inline engine::InContext<engine::Event<BackGroundMusicType>> OnMusicChanged;

  // The engine's current mixer when the manager was created (not authored: there is one per run).
  engine::Mixer* masterMixer = nullptr;

  // ---- authored ------------------------------------------------------------------------------------
  engine::Ref<engine::AudioSource> BackGroundMusicAudioSource;
  engine::Ref<engine::AudioSource> MusicEventAudioSource;  // rewards, level-ups, unlocks, the error
  engine::Ref<engine::AudioSource> SPellsFXAudioSource;
  engine::Ref<engine::AudioSource> UnitsFXAudioSource;
  engine::Ref<engine::AudioSource> UIAudioSource;
  engine::Ref<engine::AudioSource> UITicksAudioSource;
  // Seconds of scaled time for a full fade of the music between silence and full volume.
  engine::PositiveFloat MusicTransitionSpeed{3};
  engine::AudioClipPtr Tick;
  engine::AudioClipPtr TickEnd;
  engine::AudioClipPtr Error;
  engine::AudioClipPtr MenuMusic;
  engine::AudioClipPtr LostMusic;
  engine::AudioClipPtr TriumphMusic;
  BattleMusicTracks BattleMusic;

  // ---- operations ----------------------------------------------------------------------------------
  // factor 0..1: "Music" = 20·ln(factor) dB, saved as "AUDIO_MUSIC".
  void ChangeAudioMusicFactor(float factor);
  // factor 0..1: "SFX" = 20·ln(factor) dB, saved as "AUDIO_SFX".
  void ChangeSFXFactor(float factor);
  void ChangeBackGroundMusic(BackGroundMusicType type);

  // One-shots that may overlap on their channel; a null clip is ignored.
  void PlaySPellsFX(const engine::AudioClipPtr& clip);
  void PlayUnitsFX(const engine::AudioClipPtr& clip);
  void PlayUI(const engine::AudioClipPtr& clip);
  void PlaySoundEvent(const engine::AudioClipPtr& clip);
  void PlayError();

  // The tick loops on its channel from its start.
  void StartTicks();
  // Looping off: the tick under way finishes and no other starts. With playTickEnd, the first call
  // since StartTicks also cuts the tick and plays the closing tick.
  void StopTicks(bool playTickEnd);

  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::Routine MusicTransition(AudioClipData next);
  void SetGroupDecibels(std::string_view group, float factor);
  void PlayOnce(const engine::Ref<engine::AudioSource>& channel, const char* channelName,
                const engine::AudioClipPtr& clip);
  engine::AudioSource* Channel(const engine::Ref<engine::AudioSource>& channel, const char* channelName);

  bool _tickEndDelayed = false;
};

}  // namespace game

/*
 * Turns sound requests into work on authored audio sources. Volume factors go to a mixer group and
 * into the saved preferences. A music request first resolves to a clip and pitch, then replaces
 * the running fade with a new coroutine, so one fade at a time drives the music channel. One-shots
 * share a single path that drops null clips and logs an unset channel. The counting tick keeps one
 * flag between start and stop, so its closing sound plays once per count.
 */
#include "game/services/audio_manager.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/game_manager.h"
#include "game/saved_state/vell_player_prefs.h"
#include "platform/prefs/preference_store.h"

namespace game {
namespace {
// Below this the music is quiet enough to change tracks without a jump being heard.
constexpr float kSwitchVolume = 0.1f;
}  // namespace

void AudioManager::OnCreate() {
  Singleton::OnCreate();
  // Must come before the two factor calls below: SetGroupDecibels works on this pointer and only
  // logs an error while it is null.
  masterMixer = engine::Mixer::Current();
  // A factor is 0 to 1; anything else saved would mute or overdrive the game for good.
  ChangeAudioMusicFactor(VellPlayerPrefs::GetFloatInRange(AUDIO_MUSIC, kDefaultVolumeFactor, 0, 1));
  ChangeSFXFactor(VellPlayerPrefs::GetFloatInRange(AUDIO_SFX, kDefaultVolumeFactor, 0, 1));
  if (engine::AudioSource* music = Channel(BackGroundMusicAudioSource, "BackGroundMusicAudioSource"))
    music->SetVolume(0);
  // With the channel at volume 0, already under kSwitchVolume, the transition skips its fade-out
  // and the menu track fades in from silence.
  ChangeBackGroundMusic(BackGroundMusicType::Menu);
}

void AudioManager::OnDestroy() { Singleton::OnDestroy(); }

// ---- volume factors ---------------------------------------------------------------------------------

void AudioManager::SetGroupDecibels(std::string_view group, float factor) {
  // A missing mixer or group is logged and leaves the attenuation as it was; the callers still
  // save the factor afterwards.
  if (!masterMixer) {
    engine::LogError("{}: no mixer to set \"{}\" on", gameObject().Path(), group);
    return;
  }
  std::optional<engine::MixerGroupId> id = masterMixer->FindGroup(group);
  if (!id) {
    engine::LogError("{}: the mixer has no group \"{}\"", gameObject().Path(), group);
    return;
  }
  // The natural logarithm, as the options' sliders were tuned to; a factor of 0 gives -infinity,
  // which the mixer takes as silence.
  masterMixer->SetAttenuation(*id, 20.0f * std::log(factor));
}

// Applies and saves in one step, so the value loaded in OnCreate is also written straight back.
// The range is not checked here: callers must pass 0 to 1. For example, 0.8 gives 20·ln(0.8),
// about -4.5 dB, and 1 gives 0 dB.
void AudioManager::ChangeAudioMusicFactor(float factor) {
  SetGroupDecibels(kMusicGroup, factor);
  VellPlayerPrefs::PlainStore().SetFloat(AUDIO_MUSIC, factor);
}

void AudioManager::ChangeSFXFactor(float factor) {
  SetGroupDecibels(kSfxGroup, factor);
  VellPlayerPrefs::PlainStore().SetFloat(AUDIO_SFX, factor);
}

// ---- music ------------------------------------------------------------------------------------------

void AudioManager::ChangeBackGroundMusic(BackGroundMusicType type) {
  AudioClipData next;
  switch (type) {
    case BackGroundMusicType::Menu: next.AudioClip = MenuMusic; break;
    case BackGroundMusicType::Battle0:
    case BackGroundMusicType::Battle1:
    case BackGroundMusicType::Battle2: {
      // The distance from Battle0 is the track index, so the three battle enumerators must stay
      // consecutive: Battle2 then picks BattleMusic[2].
      const size_t index = static_cast<size_t>(type) - static_cast<size_t>(BackGroundMusicType::Battle0);
      if (index >= BattleMusic.size()) {
        engine::LogError("{}: AudioManager.BattleMusic has no track {} for \"{}\"", gameObject().Path(), index,
                         ToString(type));
        return;
      }
      // Copies the whole record, so the authored pitch comes along; the other cases set only the
      // clip and keep the default pitch of 1.
      next = BattleMusic[index];
      break;
    }
    case BackGroundMusicType::Lost: next.AudioClip = LostMusic; break;
    case BackGroundMusicType::Triumph: next.AudioClip = TriumphMusic; break;
    // Returns before the running routine is stopped, so a fade under way continues and
    // OnMusicChanged is not raised.
    case BackGroundMusicType::KingUnderAttack:
      engine::LogWarning("{}: \"KingUnderAttack\" has no track; the music goes on", gameObject().Path());
      return;
  }
  // Two transitions alive at once would both move the channel's volume, one down and the other up.
  StopAllRoutines();
  OnMusicChanged().Raise(type);
  StartRoutine(MusicTransition(std::move(next)));
}

// Takes the track by value, because the coroutine outlives the caller's local variable and needs
// its own copy.
engine::Routine AudioManager::MusicTransition(AudioClipData next) {
  // The channel is looked up each frame: it may go with its object while the fade runs.
  const engine::Ref<engine::AudioSource> channel = BackGroundMusicAudioSource;
  if (!Channel(channel, "BackGroundMusicAudioSource")) co_return;
  const engine::Time& time = world().time();
  // The fade starts from the current volume, so a request made mid-fade causes no jump. With
  // MusicTransitionSpeed 3, going from 1 to 0.1 takes about 2.7 seconds.
  while (channel && channel->Volume() > kSwitchVolume) {
    channel->SetVolume(channel->Volume() - time.deltaTime / MusicTransitionSpeed);
    co_await engine::NextFrame{};
  }
  // A channel loaded with the manager is created after it: the first track waits for it, one frame.
  while (channel && !channel->IsCreated()) co_await engine::NextFrame{};
  // The object may have gone during either wait above, so the reference is tested again before it
  // is used.
  if (!channel) co_return;
  channel->SetClip(next.AudioClip);
  channel->SetPitch(next.Pitch);
  channel->Play();
  while (channel && channel->Volume() < 1.0f) {
    channel->SetVolume(channel->Volume() + time.deltaTime / MusicTransitionSpeed);
    co_await engine::NextFrame{};
  }
  // The last step usually overshoots, for instance from 0.998 to 1.003, so the volume is set to
  // exactly 1.
  if (channel) channel->SetVolume(1.0f);
}

// ---- one-shots --------------------------------------------------------------------------------------

engine::AudioSource* AudioManager::Channel(const engine::Ref<engine::AudioSource>& channel,
                                           const char* channelName) {
  // Null comes back after the error is logged, so callers only need to skip their work.
  engine::AudioSource* source = channel.Get();
  if (!source) engine::LogError("{}: AudioManager.{} is not set", gameObject().Path(), channelName);
  return source;
}

void AudioManager::PlayOnce(const engine::Ref<engine::AudioSource>& channel, const char* channelName,
                            const engine::AudioClipPtr& clip) {
  // Tested before the channel lookup, so an absent clip is silent even when the channel is not
  // set.
  if (!clip) return;
  if (engine::AudioSource* source = Channel(channel, channelName)) source->PlayOneShot(clip);
}

void AudioManager::PlaySPellsFX(const engine::AudioClipPtr& clip) {
  PlayOnce(SPellsFXAudioSource, "SPellsFXAudioSource", clip);
}
void AudioManager::PlayUnitsFX(const engine::AudioClipPtr& clip) {
  PlayOnce(UnitsFXAudioSource, "UnitsFXAudioSource", clip);
}
void AudioManager::PlayUI(const engine::AudioClipPtr& clip) { PlayOnce(UIAudioSource, "UIAudioSource", clip); }
void AudioManager::PlaySoundEvent(const engine::AudioClipPtr& clip) {
  PlayOnce(MusicEventAudioSource, "MusicEventAudioSource", clip);
}
void AudioManager::PlayError() { PlaySoundEvent(Error); }

// ---- ticks ------------------------------------------------------------------------------------------

void AudioManager::StartTicks() {
  // Rearms the closing tick, even if the channel turns out to be missing.
  _tickEndDelayed = false;
  engine::AudioSource* ticks = Channel(UITicksAudioSource, "UITicksAudioSource");
  if (!ticks) return;
  ticks->SetClip(Tick);
  ticks->SetLoop(true);
  ticks->Play();
}

void AudioManager::StopTicks(bool playTickEnd) {
  engine::AudioSource* ticks = Channel(UITicksAudioSource, "UITicksAudioSource");
  if (!ticks) return;
  ticks->SetLoop(false);
  // Once the closing tick has played, a repeated StopTicks(true) ends here and neither cuts it off
  // nor plays it again.
  if (!playTickEnd || _tickEndDelayed) return;
  ticks->Stop();
  ticks->PlayOneShot(TickEnd);
  _tickEndDelayed = true;
}

}  // namespace game

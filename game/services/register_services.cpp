/*
 * Describes AudioClipData and AudioManager to the reflection registry: their fields under the
 * names content uses, and the manager's operations under the names callbacks use. Operations that
 * need a clip or a music type first turn their loose argument into one through ClipNamed or
 * MusicNamed. When that fails, the error is logged there and the manager is not called.
 */
#include "game/services/register_services.h"

#include <string>

#include "engine/audio/clip_library.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "game/services/audio_manager.h"

namespace game {
namespace {

// Editor-bound callbacks name a clip by its sound's name.
engine::AudioClipPtr ClipNamed(const engine::OperationArg& arg, const char* operation) {
  std::string name;
  if (!engine::ArgTo(arg, name)) {
    engine::LogError("AudioManager.{}: expected a sound's name, got {}", operation, engine::ArgToText(arg));
    return nullptr;
  }
  // Having no current library ends like an unknown name: the error is logged and the clip is null,
  // which PlayNamed takes as nothing to play.
  const engine::AudioClipLibrary* library = engine::AudioClipLibrary::Current();
  engine::AudioClipPtr clip = library ? library->Find(name) : nullptr;
  if (!clip) engine::LogError("AudioManager.{}: no sound named \"{}\"", operation, name);
  return clip;
}

// A music type by its name ("Battle1") or its number.
std::optional<BackGroundMusicType> MusicNamed(const engine::OperationArg& arg) {
  std::string name;
  int number = 0;
  // Each music type is compared by text, then by number, and the text must match exactly:
  // "Battle1" is found, "battle1" is not. A number is accepted only if it equals a listed value,
  // so no stray integer is cast to the enum.
  for (const auto& [text, value] : engine::EnumNames<BackGroundMusicType>::values)
    if ((engine::ArgTo(arg, name) && name == text) ||
        (engine::ArgTo(arg, number) && number == static_cast<int>(value)))
      return value;
  engine::LogError("AudioManager.ChangeBackGroundMusic: no music type {}", engine::ArgToText(arg));
  return std::nullopt;
}

// The method is a template argument, so one lambda body serves each clip operation. The lambda
// keeps the operation pointer and not a copy of its text, so the name must outlive the
// registration, as a string literal does.
template <void (AudioManager::*Play)(const engine::AudioClipPtr&)>
void PlayNamed(engine::TypeBuilder<AudioManager>& type, const char* operation) {
  type.Operation(operation, [operation](AudioManager& manager, const engine::OperationArg& arg) {
    if (engine::AudioClipPtr clip = ClipNamed(arg, operation)) (manager.*Play)(clip);
  });
}

}  // namespace

void RegisterServicesTypes(engine::TypeRegistry& registry) {
  registry.Record<AudioClipData>("AudioClipData")
      .Field("AudioClip", &AudioClipData::AudioClip)
      .Field("Pitch", &AudioClipData::Pitch);

  // MusicTransitionSpeed is the one field not marked required; its member default is 3.
  // BattleMusic also has its length checked by its own FieldTraits as it loads.
  auto audio = registry.Component<AudioManager>("AudioManager");
  audio.Field("BackGroundMusicAudioSource", &AudioManager::BackGroundMusicAudioSource, {.required = true})
      .Field("MusicEventAudioSource", &AudioManager::MusicEventAudioSource, {.required = true})
      .Field("SPellsFXAudioSource", &AudioManager::SPellsFXAudioSource, {.required = true})
      .Field("UnitsFXAudioSource", &AudioManager::UnitsFXAudioSource, {.required = true})
      .Field("UIAudioSource", &AudioManager::UIAudioSource, {.required = true})
      .Field("UITicksAudioSource", &AudioManager::UITicksAudioSource, {.required = true})
      .Field("MusicTransitionSpeed", &AudioManager::MusicTransitionSpeed)
      .Field("Tick", &AudioManager::Tick, {.required = true})
      .Field("TickEnd", &AudioManager::TickEnd, {.required = true})
      .Field("Error", &AudioManager::Error, {.required = true})
      .Field("MenuMusic", &AudioManager::MenuMusic, {.required = true})
      .Field("LostMusic", &AudioManager::LostMusic, {.required = true})
      .Field("TriumphMusic", &AudioManager::TriumphMusic, {.required = true})
      .Field("BattleMusic", &AudioManager::BattleMusic, {.required = true})
      .Operation("ChangeAudioMusicFactor", &AudioManager::ChangeAudioMusicFactor)
      .Operation("ChangeSFXFactor", &AudioManager::ChangeSFXFactor)
      .Operation("ChangeBackGroundMusic",
                 [](AudioManager& manager, const engine::OperationArg& arg) {
                   // An unknown type is dropped here, so the current music plays on.
                   if (std::optional<BackGroundMusicType> type = MusicNamed(arg)) manager.ChangeBackGroundMusic(*type);
                 })
      .Operation("PlayError", &AudioManager::PlayError)
      .Operation("StartTicks", &AudioManager::StartTicks)
      .Operation("StopTicks", &AudioManager::StopTicks);
  // The string is both the operation's registered name and the name shown in ClipNamed's errors,
  // so keep it equal to the method's.
  PlayNamed<&AudioManager::PlaySPellsFX>(audio, "PlaySPellsFX");
  PlayNamed<&AudioManager::PlayUnitsFX>(audio, "PlayUnitsFX");
  PlayNamed<&AudioManager::PlayUI>(audio, "PlayUI");
  PlayNamed<&AudioManager::PlaySoundEvent>(audio, "PlaySoundEvent");
}

}  // namespace game

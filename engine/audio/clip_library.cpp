/*
 * Fills a map of clips by name from a folder and answers lookups from it. LoadFolder lists the
 * files, LoadFile turns each into clips and Add enters them under their names, all in a copy of
 * the map that replaces the real one only once the last file has succeeded. Sound definitions
 * become clips that render on first read, while WAV files are loaded right away.
 */
#include "engine/audio/clip_library.h"

#include "engine/core/context.h"

#include <fmt/format.h>

#include <algorithm>
#include <system_error>

#include "engine/audio/synth/sound_definition_reader.h"
#include "engine/audio/synth/sound_renderer.h"
#include "engine/audio/wav_reader.h"
#include "engine/core/content_error.h"

namespace engine {

namespace {
AudioClipLibrary*& CurrentLibrary() {
  static InContext<AudioClipLibrary*> current{nullptr};
  return current();
}
}  // namespace

AudioClipLibrary::~AudioClipLibrary() {
  // Destroying a library that is no longer current leaves the current one in place.
  if (CurrentLibrary() == this) CurrentLibrary() = nullptr;
}

AudioClipLibrary* AudioClipLibrary::Current() { return CurrentLibrary(); }
void AudioClipLibrary::MakeCurrent() { CurrentLibrary() = this; }

void AudioClipLibrary::LoadFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::vector<std::filesystem::path> files;
  for (auto it = std::filesystem::directory_iterator(folder, error); !error && it != std::filesystem::directory_iterator();
       it.increment(error)) {
    const auto extension = it->path().extension();
    if (it->is_regular_file() && (extension == ".json" || extension == ".wav")) files.push_back(it->path());
  }
  if (error) throw ContentError(folder.string(), "", "", "cannot list the sound folder: " + error.message());
  // Directory order is unspecified; sorting makes a duplicate name or an exceeded budget blame the
  // same file on every run.
  std::sort(files.begin(), files.end());
  // Starting from the clips already held makes a name from an earlier folder count as a duplicate
  // too, so loading the same folder twice throws.
  Clips loaded = clips_;
  double noteSeconds = 0;
  for (const auto& file : files) LoadFile(file, loaded, noteSeconds);
  clips_ = std::move(loaded);
  MakeCurrent();
}

void AudioClipLibrary::LoadFile(const std::filesystem::path& file, Clips& into, double& noteSeconds) const {
  if (file.extension() == ".wav") {
    Add(into, LoadWavFile(file), file);
    return;
  }
  const std::vector<SoundDefinition> sounds = LoadSoundDefinitionFile(file);
  // The whole file is charged before any of its clips is made. Rendering comes later, so this is
  // the point where too much of it can still stop the load.
  for (const SoundDefinition& sound : sounds) {
    noteSeconds += RenderedNoteSeconds(sound);
    if (noteSeconds > kMaxNoteSecondsPerLibrary)
      throw ContentError(file.string(), fmt::format("clip \"{}\"", sound.name), "",
                         fmt::format("the sounds loaded up to here render {:.0f} s of notes, more than the {:.0f} s "
                                     "all the game's sounds together may",
                                     noteSeconds, kMaxNoteSecondsPerLibrary));
  }
  // Rendered when first played: a run that never plays a sound (or has no device) renders none.
  for (const SoundDefinition& sound : sounds)
    Add(into,
        std::make_shared<const AudioClip>(sound.name, sampleRate_, 1,
                                          [sound, rate = sampleRate_] { return RenderSound(sound, rate).Samples(); }),
        file);
}

void AudioClipLibrary::Add(Clips& clips, AudioClipPtr clip, const std::filesystem::path& file) {
  // try_emplace leaves an existing entry alone, so on a duplicate it->second.file is the first
  // definition. The clip is copied into the entry, not moved, because the error message still
  // reads its name.
  auto [it, inserted] = clips.try_emplace(clip->Name(), Entry{clip, file.string()});
  if (!inserted)
    throw ContentError(file.string(), fmt::format("clip \"{}\"", clip->Name()), "", "already defined in " + it->second.file);
}

AudioClipPtr AudioClipLibrary::Find(std::string_view name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second.clip;
}

std::vector<std::string> AudioClipLibrary::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : clips_) names.push_back(name);
  return names;
}

}  // namespace engine

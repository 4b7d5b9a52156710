#pragma once
// The game's clips by name. Loading a folder renders every sound file (*.json, see
// synth/sound_definition.h) and reads every WAV (*.wav, named after the file's stem), in file-name
// order. A clip name may be used once across the whole folder; a second use is refused naming both
// files. Load on the game thread, at start-up; lookups are cheap and allocate nothing.
//
// Audio sources name their clips in content (audio_clip_field.h), resolved through the current
// library while the content loads, so the library is loaded before the scenes and templates.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

class AudioClipLibrary {
 public:
  // sampleRate is the rate sound files are rendered at: the mixer's, so they play without resampling.
  explicit AudioClipLibrary(int sampleRate = 48000) : sampleRate_(sampleRate) {}
  ~AudioClipLibrary();
  AudioClipLibrary(const AudioClipLibrary&) = delete;
  AudioClipLibrary& operator=(const AudioClipLibrary&) = delete;

  // The library content resolves clip names through: the most recently loaded one.
  static AudioClipLibrary* Current();
  void MakeCurrent();

  // Loads every sound file and WAV in the folder (not below it) and makes this library current.
  // Throws ContentError for a missing folder, a bad file, a name used twice or sounds that would take
  // too long to render; nothing is kept from
  // a folder that fails.
  void LoadFolder(const std::filesystem::path& folder);

  // The clip of that name, or null.
  AudioClipPtr Find(std::string_view name) const;
  std::vector<std::string> Names() const;  // sorted

 private:
  struct Entry {
    AudioClipPtr clip;
    std::string file;
  };
  using Clips = std::map<std::string, Entry, std::less<>>;

  // noteSeconds: what the folder's sounds have cost so far (sound_definition_reader.h's budget).
  void LoadFile(const std::filesystem::path& file, Clips& into, double& noteSeconds) const;
  static void Add(Clips& clips, AudioClipPtr clip, const std::filesystem::path& file);

  int sampleRate_;
  Clips clips_;
};

}  // namespace engine

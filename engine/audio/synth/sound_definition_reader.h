#pragma once
// Reads and checks the sound files of content/sounds (format in sound_definition.h). Any problem
// throws a ContentError naming the file, the clip (index and name), the part and note indices, and
// the field, e.g.  sounds/ui.json: clip 2 "error", part 0, note 1: pitch: unknown note name "H4" ...
#include <filesystem>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio/synth/sound_definition.h"

namespace engine {

// No clip may last longer than this, so a slip in a repeat count cannot take the memory.
inline constexpr double kMaxSoundSeconds = 120.0;
// Rendering cost: seconds of notes one clip, and all the clips of the game together, may render. The
// game's own sounds need a small part of either; tens of thousands of long notes would stall start-up.
inline constexpr double kMaxNoteSecondsPerSound = 600.0;
inline constexpr double kMaxNoteSecondsPerLibrary = 3000.0;

// Every clip of one parsed file. file names it in errors.
std::vector<SoundDefinition> ReadSoundDefinitions(const nlohmann::json& document, std::string_view file);

// Reads, parses and checks one file (a JSON syntax error also names the file).
std::vector<SoundDefinition> LoadSoundDefinitionFile(const std::filesystem::path& path);

}  // namespace engine

#pragma once
// Note names in scientific pitch notation, equal temperament with A4 = 440 Hz.
#include <optional>
#include <string_view>

namespace engine {

// "A4" -> 440, "C4" -> 261.63, "C#4" = "Db4", octaves -1 to 9. nullopt for anything else.
std::optional<float> NoteFrequencyHz(std::string_view name);

}  // namespace engine

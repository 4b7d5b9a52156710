#pragma once
#include "engine/core/reflection.h"

namespace engine {

// Registers the AudioSource component and its authored fields: "clip" (a sound's name), "volume"
// (0-1), "pitch" (1/16-16), "loop", "playOnActivate" and "output" (a mixer group's name). Clip names
// and groups are checked against the current clip library and mixer, and out-of-range numbers
// refused, when content loads.
void RegisterAudioTypes(TypeRegistry& registry);

}  // namespace engine

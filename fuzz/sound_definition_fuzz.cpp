// A sound file, read and rendered: whatever the reader accepts renders within its budget, with no
// sample that is not a number.
#include <cmath>
#include <cstdlib>

#include "engine/audio/synth/sound_definition_reader.h"
#include "engine/audio/synth/sound_renderer.h"
#include "engine/core/json_reader.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const nlohmann::json document = engine::ParseJson(fuzz::Text(data, size), "fuzz.json");
    double noteSeconds = 0;
    for (const engine::SoundDefinition& sound : engine::ReadSoundDefinitions(document, "fuzz.json")) {
      noteSeconds += engine::RenderedNoteSeconds(sound);
      if (noteSeconds > engine::kMaxNoteSecondsPerLibrary) break;  // the library refuses the rest
      // A low rate keeps each run short; the code paths are the mixer rate's.
      const engine::AudioClip clip = engine::RenderSound(sound, 2000);
      for (float s : clip.Samples())
        if (!std::isfinite(s)) std::abort();
    }
  } catch (const engine::ContentError&) {
  }
  return 0;
}

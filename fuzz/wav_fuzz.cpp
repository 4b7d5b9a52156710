// A WAV file as a modder might drop it into the sound folder.
#include <span>

#include "engine/audio/wav_reader.h"
#include "engine/core/content_error.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    engine::DecodeWav(std::span<const uint8_t>(data, size), "fuzz.wav");
  } catch (const engine::ContentError&) {
  }
  return 0;
}

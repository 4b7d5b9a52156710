#pragma once
// Reads WAV files into clips: integer PCM of 8, 16 or 24 bits and 32-bit float, mono or stereo, plain
// or in the extensible header. Anything else, and any malformed file, is refused with an
// ContentError whose message starts with the file's name.
#include <cstdint>
#include <filesystem>
#include <span>

#include "engine/audio/audio_clip.h"

namespace engine {

// Decodes a WAV held in memory. path names the file in errors, and its stem names the clip.
AudioClip DecodeWav(std::span<const uint8_t> bytes, const std::filesystem::path& path);

// Reads and decodes a WAV file from disk.
AudioClipPtr LoadWavFile(const std::filesystem::path& path);

}  // namespace engine

/*
 * Decodes WAV files built in memory and checks either the resulting clip or the error. Two tables
 * drive most of it: GoodWavs pairs bytes with the expected rate, channels and samples, and BadWavs
 * pairs bytes with a fragment of the expected message. A new layout or refusal usually needs just
 * one more row. The last test goes through a real file in the temporary folder, to cover opening
 * and naming.
 */
#include "engine/audio/wav_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/core/content_error.h"
#include "tests/audio/wav_bytes.h"

namespace engine {
namespace {

using test::WavBytes;
using test::WavFormat;

// samples holds the channels interleaved, so its size is frames times channels.
struct GoodWav {
  const char* label;
  std::vector<uint8_t> bytes;
  int sampleRate;
  int channels;
  std::vector<float> samples;
};

std::vector<GoodWav> GoodWavs() {
  // Integers are divided by 32768: the lowest value gives exactly -1, 16384 gives 0.5, and the
  // highest stays just below 1.
  const std::vector<uint8_t> int16 = WavBytes::Int16({-32768, 0, 16384, 32767});
  // Eight-bit samples are unsigned with silence at 128, so 192 gives (192 - 128) / 128 = 0.5. The
  // 24-bit -1 is stored as FF FF FF and would read as 16777215 without sign extension. Float
  // samples pass unclamped, hence the 1.5. With data before fmt, the samples can't be decoded
  // until the later chunk has been read.
  return {
      {"8-bit unsigned mono", WavBytes().Riff().Fmt({.bits = 8}).Data({0, 128, 192, 255}).Bytes(), 48000, 1,
       {-1.0f, 0.0f, 0.5f, 127.0f / 128.0f}},
      {"16-bit mono", WavBytes().Riff().Fmt({.sampleRate = 22050}).Data(int16).Bytes(), 22050, 1,
       {-1.0f, 0.0f, 0.5f, 32767.0f / 32768.0f}},
      {"16-bit stereo", WavBytes().Riff().Fmt({.channels = 2}).Data(int16).Bytes(), 48000, 2,
       {-1.0f, 0.0f, 0.5f, 32767.0f / 32768.0f}},
      {"24-bit stereo, negative values sign-extended",
       WavBytes().Riff().Fmt({.channels = 2, .bits = 24}).Data(WavBytes::Int24({-8388608, -1, 4194304, 8388607})).Bytes(),
       48000, 2, {-1.0f, -1.0f / 8388608.0f, 0.5f, 8388607.0f / 8388608.0f}},
      {"32-bit float mono", WavBytes().Riff().Fmt({.tag = 3, .bits = 32}).Data(WavBytes::Float32({-0.25f, 1.5f})).Bytes(),
       48000, 1, {-0.25f, 1.5f}},
      {"extensible 16-bit", WavBytes().Riff().Fmt({.tag = 0xFFFE, .channels = 2}).Data(int16).Bytes(), 48000, 2,
       {-1.0f, 0.0f, 0.5f, 32767.0f / 32768.0f}},
      {"extensible float", WavBytes().Riff().Fmt({.tag = 0xFFFE, .bits = 32, .extensibleSubformat = 3})
                               .Data(WavBytes::Float32({0.75f})).Bytes(),
       48000, 1, {0.75f}},
      // Other chunks come before, between and after; an odd-sized one is followed by its pad byte.
      {"foreign chunks and padding",
       WavBytes().Riff().Chunk("LIST", {1, 2, 3}).Fmt({}).Chunk("cue ", {0}).Data(WavBytes::Int16({16384})).Chunk("junk", {9, 9}).Bytes(),
       48000, 1, {0.5f}},
      {"data before fmt", WavBytes().Riff().Data(WavBytes::Int16({-16384})).Fmt({}).Bytes(), 48000, 1, {-0.5f}},
  };
}

TEST(WavReader, DecodesEverySupportedLayout) {
  for (const GoodWav& wav : GoodWavs()) {
    SCOPED_TRACE(wav.label);
    AudioClip clip = DecodeWav(wav.bytes, "sounds/clash.wav");
    // The clip is named after the file, without folder or extension.
    EXPECT_EQ(clip.Name(), "clash");
    EXPECT_EQ(clip.SampleRate(), wav.sampleRate);
    EXPECT_EQ(clip.Channels(), wav.channels);
    // Four samples make four frames in mono but two in stereo.
    EXPECT_EQ(clip.Frames(), static_cast<int64_t>(wav.samples.size()) / wav.channels);
    // Pointwise also fails when the lengths differ, so missing or extra samples are caught.
    EXPECT_THAT(clip.Samples(), testing::Pointwise(testing::FloatEq(), wav.samples));
  }
}

TEST(WavReader, LengthInSecondsFollowsRateAndChannels) {
  std::vector<uint8_t> data(2 * 2 * 11025, 0);  // one second of 16-bit stereo at 11025 Hz
  AudioClip clip = DecodeWav(WavBytes().Riff().Fmt({.channels = 2, .sampleRate = 11025}).Data(data).Bytes(), "a.wav");
  // 44100 bytes at 4 bytes a frame are 11025 frames, one second at this rate. Forgetting the
  // channels would give 2.
  EXPECT_DOUBLE_EQ(clip.LengthSeconds(), 1.0);
}

// problem is a part of the message, enough to tell that the file was refused for the intended
// reason.
struct BadWav {
  const char* label;
  std::vector<uint8_t> bytes;
  const char* problem;
};

std::vector<BadWav> BadWavs() {
  const auto good = WavBytes::Int16({1, 2});
  std::vector<uint8_t> notRiff = WavBytes().Riff().Fmt({}).Data(good).Bytes();
  // Byte 0 is the first letter of RIFF. Byte 8, changed below, is the first of WAVE, after the
  // four-byte id and the four-byte size.
  notRiff[0] = 'X';
  std::vector<uint8_t> notWave = WavBytes().Riff().Fmt({}).Data(good).Bytes();
  notWave[8] = 'X';
  // Built with Chunk, since Fmt can't write a body this short.
  std::vector<uint8_t> shortFmt = WavBytes().Riff().Chunk("fmt ", {1, 0, 1, 0}).Data(good).Bytes();
  // Rows stay valid apart from the fault they are about, or another check might answer first.
  // Three channels get six bytes, one whole frame, so only the count is wrong. Three 16-bit
  // samples in stereo are six bytes, one and a half frames. For the extensible file the message
  // must name the subformat, 2, not the outer tag.
  return {
      {"empty file", {}, "not a WAV file"},
      {"not RIFF", notRiff, "not a WAV file"},
      {"not WAVE", notWave, "not a WAV file"},
      {"no fmt", WavBytes().Riff().Data(good).Bytes(), "no \"fmt \" chunk"},
      {"no data", WavBytes().Riff().Fmt({}).Bytes(), "no \"data\" chunk"},
      {"short fmt", shortFmt, "fewer than 16"},
      {"two fmt", WavBytes().Riff().Fmt({}).Fmt({}).Data(good).Bytes(), "two \"fmt \" chunks"},
      {"ADPCM", WavBytes().Riff().Fmt({.tag = 2, .bits = 4}).Data(good).Bytes(), "unsupported encoding 2"},
      {"32-bit integer", WavBytes().Riff().Fmt({.bits = 32}).Data(WavBytes::Float32({0.0f})).Bytes(),
       "unsupported integer PCM of 32 bits"},
      {"64-bit float", WavBytes().Riff().Fmt({.tag = 3, .bits = 64}).Data(std::vector<uint8_t>(8)).Bytes(),
       "unsupported float PCM of 64 bits"},
      {"extensible of unknown kind", WavBytes().Riff().Fmt({.tag = 0xFFFE, .extensibleSubformat = 2}).Data(good).Bytes(),
       "unsupported encoding 2"},
      {"three channels", WavBytes().Riff().Fmt({.channels = 3}).Data(std::vector<uint8_t>(6)).Bytes(),
       "unsupported channel count 3"},
      {"zero sample rate", WavBytes().Riff().Fmt({.sampleRate = 0}).Data(good).Bytes(), "sample rate 0 Hz"},
      {"wrong block align", WavBytes().Riff().Fmt({.blockAlignOverride = 4}).Data(good).Bytes(), "block align 4"},
      {"chunk past the end", WavBytes().Riff().Fmt({}).Data(good, 4000).Bytes(), "claims 4000 bytes"},
      {"data ends inside a frame", WavBytes().Riff().Fmt({.channels = 2}).Data(WavBytes::Int16({1, 2, 3})).Bytes(),
       "ends inside a frame"},
      {"no samples", WavBytes().Riff().Fmt({}).Data({}).Bytes(), "holds no samples"},
      {"float NaN",
       WavBytes().Riff().Fmt({.tag = 3, .bits = 32}).Data(WavBytes::Float32({0.0f, std::numeric_limits<float>::quiet_NaN()})).Bytes(),
       "sample 1 is not a finite number"},
  };
}

TEST(WavReader, RefusesMalformedAndUnsupportedFilesNamingTheFile) {
  for (const BadWav& wav : BadWavs()) {
    SCOPED_TRACE(wav.label);
    try {
      DecodeWav(wav.bytes, "content/sounds/broken.wav");
      // Records the failure without leaving the test, so the remaining rows still run.
      ADD_FAILURE() << "decoded without an error";
    } catch (const ContentError& e) {
      // The full path as passed in, not the short clip name, so the message leads to the file.
      EXPECT_THAT(e.what(), testing::StartsWith("content/sounds/broken.wav: "));
      EXPECT_THAT(e.what(), testing::HasSubstr(wav.problem));
    }
  }
}

TEST(WavReader, LoadsFromDiskAndNamesAMissingFile) {
  const auto folder = std::filesystem::temp_directory_path() / "skelvane_wav_reader_test";
  std::filesystem::create_directories(folder);
  const auto path = folder / "coin.wav";
  const auto bytes = WavBytes().Riff().Fmt({}).Data(WavBytes::Int16({16384, -16384})).Bytes();
  // The temporary stream closes at the end of this statement, so the bytes are on disk before the
  // load below.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

  AudioClipPtr clip = LoadWavFile(path);
  EXPECT_EQ(clip->Name(), "coin");
  EXPECT_EQ(clip->Frames(), 2);

  const auto missing = folder / "missing.wav";
  // The matcher needs something to call, so the load is wrapped in a lambda and runs inside the
  // assertion.
  EXPECT_THAT([&] { LoadWavFile(missing); },
              testing::ThrowsMessage<ContentError>(testing::StartsWith(missing.string() + ": cannot be opened")));
  // The checks above are non-fatal, so a failed one still reaches this cleanup.
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine

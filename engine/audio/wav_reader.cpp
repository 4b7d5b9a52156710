/*
 * Turns the bytes of a WAV file into an AudioClip of interleaved float samples. LoadWavFile reads
 * the whole file into memory and hands it to DecodeWav, which runs a WavDecoder made for that one
 * call. The decoder first walks the chunks, remembering the parsed format and a view of the sample
 * data, then checks the format, and only then converts the samples. That order matters: the later
 * arithmetic divides by sizes that are known to be non-zero only after the check. Each failure
 * leaves by a ContentError, so no partly decoded clip is returned.
 */
#include "engine/audio/wav_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/content_error.h"

namespace engine {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;
// The extensible header names its real format in a GUID whose last 14 bytes are always these.
constexpr std::array<uint8_t, 14> kSubformatGuidTail = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                                        0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
// Rates outside these bounds, both ends included in the range, are refused; the upper one also
// keeps the later cast to int from overflowing.
constexpr uint32_t kMinSampleRate = 1000;
constexpr uint32_t kMaxSampleRate = 384000;

// Both readers assemble little-endian values byte by byte, so they work on unaligned addresses and
// on hosts of either byte order. The bytes 0x34 0x12 give 0x1234. The caller must have checked
// that enough bytes are there.
uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t ReadU32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}
bool IdIs(const uint8_t* p, const char* id) { return std::memcmp(p, id, 4) == 0; }

// The header fields as the file gives them, unchecked until CheckFormat has run. For an extensible
// header, tag already holds the sub-format's own tag.
struct Format {
  uint16_t tag = 0;
  int channels = 0;
  uint32_t sampleRate = 0;
  int bitsPerSample = 0;
  int blockAlign = 0;
};

// Holds views of the caller's bytes, not copies, so that buffer must outlive the decoder. The
// chunk results stay in members, so one decoder serves one Decode call.
class WavDecoder {
 public:
  WavDecoder(std::span<const uint8_t> bytes, const std::filesystem::path& path)
      : bytes_(bytes), file_(path.string()) {}

  // The chunks may come in either order, so their presence is tested only after the whole file has
  // been walked.
  AudioClip Decode(std::string clipName) {
    if (bytes_.size() < 12 || !IdIs(bytes_.data(), "RIFF") || !IdIs(bytes_.data() + 8, "WAVE"))
      Fail("not a WAV file (no RIFF/WAVE header)");
    ReadChunks();
    if (!format_) Fail("has no \"fmt \" chunk");
    if (!data_) Fail("has no \"data\" chunk");
    CheckFormat();
    // CheckFormat has made blockAlign at least 1, so the remainder is defined. For 16-bit stereo a
    // frame is 4 bytes: 10 bytes of data leave 2 over and are refused.
    if (data_->size() % static_cast<size_t>(format_->blockAlign) != 0)
      Fail(fmt::format("data chunk of {} bytes ends inside a frame of {} bytes", data_->size(), format_->blockAlign));
    if (data_->empty()) Fail("holds no samples");
    return AudioClip(std::move(clipName), static_cast<int>(format_->sampleRate), format_->channels, Samples());
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const { throw ContentError(file_, "", "", what); }

  // Starts after the 12 bytes of the RIFF/WAVE header and skips chunks with other ids. The total
  // size in the RIFF header is not consulted; the real byte count sets the limit. Fewer than 8
  // bytes left at the end cannot hold a chunk header and are ignored.
  void ReadChunks() {
    size_t at = 12;
    while (at + 8 <= bytes_.size()) {
      const uint8_t* header = bytes_.data() + at;
      uint32_t size = ReadU32(header + 4);
      size_t payload = at + 8;
      // Compares against what remains instead of adding size to payload, which could wrap where
      // size_t is 32 bits. The loop condition keeps payload within the file, so the subtraction
      // cannot go below zero.
      if (size > bytes_.size() - payload)
        Fail(fmt::format("chunk \"{}\" at byte {} claims {} bytes but the file ends after {}",
                         std::string(reinterpret_cast<const char*>(header), 4), at, size, bytes_.size() - payload));
      auto body = bytes_.subspan(payload, size);
      if (IdIs(header, "fmt ")) {
        if (format_) Fail("has two \"fmt \" chunks");
        format_ = ParseFormat(body);
      } else if (IdIs(header, "data")) {
        if (data_) Fail("has two \"data\" chunks");
        data_ = body;
      }
      // Chunks are padded to an even size; a missing pad byte at the very end is tolerated.
      at = payload + size + (size & 1u);
    }
  }

  // Picks fields by their fixed offsets and skips the byte rate at offset 8. The length checks
  // come before the reads they protect.
  Format ParseFormat(std::span<const uint8_t> body) const {
    if (body.size() < 16) Fail(fmt::format("\"fmt \" chunk is {} bytes, fewer than 16", body.size()));
    Format f;
    f.tag = ReadU16(body.data());
    f.channels = ReadU16(body.data() + 2);
    f.sampleRate = ReadU32(body.data() + 4);
    f.blockAlign = ReadU16(body.data() + 12);
    f.bitsPerSample = ReadU16(body.data() + 14);
    if (f.tag == kFormatExtensible) {
      if (body.size() < 40) Fail("extensible \"fmt \" chunk is shorter than 40 bytes");
      const uint8_t* guid = body.data() + 24;
      if (!std::equal(kSubformatGuidTail.begin(), kSubformatGuidTail.end(), guid + 2))
        Fail("extensible format has an unknown sub-format");
      // From here on an extensible file looks like a plain one, so CheckFormat needs no case for
      // it.
      f.tag = ReadU16(guid);
    }
    return f;
  }

  // Samples relies on these checks for its choice of conversion and its byte counts.
  void CheckFormat() const {
    const Format& f = *format_;
    if (f.tag != kFormatPcm && f.tag != kFormatFloat)
      Fail(fmt::format("unsupported encoding {} (only integer PCM and 32-bit float are read)", f.tag));
    if (f.tag == kFormatPcm && f.bitsPerSample != 8 && f.bitsPerSample != 16 && f.bitsPerSample != 24)
      Fail(fmt::format("unsupported integer PCM of {} bits (8, 16 or 24 are read)", f.bitsPerSample));
    if (f.tag == kFormatFloat && f.bitsPerSample != 32)
      Fail(fmt::format("unsupported float PCM of {} bits (only 32 is read)", f.bitsPerSample));
    if (f.channels != 1 && f.channels != 2)
      Fail(fmt::format("unsupported channel count {} (mono or stereo are read)", f.channels));
    if (f.sampleRate < kMinSampleRate || f.sampleRate > kMaxSampleRate)
      Fail(fmt::format("sample rate {} Hz is outside {}-{} Hz", f.sampleRate, kMinSampleRate, kMaxSampleRate));
    // 24-bit stereo gives 2 * 24 / 8 = 6 bytes per frame; padded layouts, such as 24 bits held in
    // 4 bytes, do not match and are refused.
    int expectedAlign = f.channels * f.bitsPerSample / 8;
    if (f.blockAlign != expectedAlign)
      Fail(fmt::format("block align {} does not match {} channel(s) of {} bits", f.blockAlign, f.channels,
                       f.bitsPerSample));
  }

  // Converts in file order, so stereo stays interleaved. Integer samples land in [-1, 1), as each
  // is divided by the magnitude of its most negative value; floats keep their value and are not
  // clamped.
  std::vector<float> Samples() const {
    const Format& f = *format_;
    const int bytesPerSample = f.bitsPerSample / 8;
    const size_t count = data_->size() / static_cast<size_t>(bytesPerSample);
    std::vector<float> samples(count);
    const uint8_t* p = data_->data();
    for (size_t i = 0; i < count; ++i, p += bytesPerSample) {
      switch (f.bitsPerSample) {
        // 8-bit samples are unsigned with silence at 128: 0 becomes -1, 128 becomes 0 and 255
        // becomes about 0.992.
        case 8: samples[i] = (static_cast<float>(p[0]) - 128.0f) / 128.0f; break;
        // The cast to int16_t restores the sign: 0x8000 reads as -32768 and becomes -1.
        case 16: samples[i] = static_cast<float>(static_cast<int16_t>(ReadU16(p))) / 32768.0f; break;
        case 24: {
          // Shift the 24 bits to the top of an int32 so the sign extends, then back down.
          int32_t v = static_cast<int32_t>(static_cast<uint32_t>(p[0]) << 8 | static_cast<uint32_t>(p[1]) << 16 |
                                           static_cast<uint32_t>(p[2]) << 24) >> 8;
          samples[i] = static_cast<float>(v) / 8388608.0f;
          break;
        }
        // Only 32-bit float gets here, since CheckFormat refused the other widths. The bits are
        // copied with memcpy because reading them through a float pointer would break the aliasing
        // rules.
        default: {
          uint32_t bits = ReadU32(p);
          float v;
          std::memcpy(&v, &bits, sizeof v);
          if (!std::isfinite(v)) Fail(fmt::format("sample {} is not a finite number", i));
          samples[i] = v;
        }
      }
    }
    return samples;
  }

  std::span<const uint8_t> bytes_;
  std::string file_;
  // Both stay unset until their chunk is found, which is how duplicates and missing chunks are
  // noticed. A data chunk of zero bytes still counts as found and gets its own error.
  std::optional<Format> format_;
  std::optional<std::span<const uint8_t>> data_;
};

}  // namespace

AudioClip DecodeWav(std::span<const uint8_t> bytes, const std::filesystem::path& path) {
  return WavDecoder(bytes, path).Decode(path.stem().string());
}

AudioClipPtr LoadWavFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ContentError(path.string(), "", "", "cannot be opened");
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw ContentError(path.string(), "", "", "read failed");
  return std::make_shared<const AudioClip>(DecodeWav(bytes, path));
}

}  // namespace engine

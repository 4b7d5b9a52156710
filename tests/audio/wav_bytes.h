/*
 * Appends RIFF chunks to a byte buffer through chained calls, then hands out a finished copy. Riff
 * must come first, because Bytes writes the total size into bytes 4 to 7; the other chunks may
 * follow in whatever order a test wants. Sizes and format fields are written as given, without
 * checks, so a file can contradict itself. The static helpers turn sample values into chunk
 * bodies.
 */
#pragma once
// Builds WAV files byte by byte, so each test can make exactly the good or broken file it needs.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace engine::test {

struct WavFormat {
  uint16_t tag = 1;  // 1 PCM, 3 float, 0xFFFE extensible
  uint16_t channels = 1;
  uint32_t sampleRate = 48000;
  uint16_t bits = 16;
  // -1 derives the block align from channels and bits; 0 or more is written as it stands.
  int blockAlignOverride = -1;
  uint16_t extensibleSubformat = 1;  // with tag 0xFFFE
};

class WavBytes {
 public:
  WavBytes& Riff() {
    Text("RIFF");
    U32(0);  // patched by Bytes()
    Text("WAVE");
    return *this;
  }
  WavBytes& Fmt(const WavFormat& f) {
    const bool extensible = f.tag == 0xFFFE;
    Text("fmt ");
    // The extensible form adds 24 bytes to the basic 16: a two-byte length and the 22 bytes it
    // counts.
    U32(extensible ? 40 : 16);
    U16(f.tag);
    U16(f.channels);
    U32(f.sampleRate);
    // Bytes per frame: two channels of 24 bits give 6. An override also changes the byte rate
    // below.
    const uint16_t align = f.blockAlignOverride >= 0 ? static_cast<uint16_t>(f.blockAlignOverride)
                                                     : static_cast<uint16_t>(f.channels * f.bits / 8);
    U32(f.sampleRate * align);
    U16(align);
    U16(f.bits);
    if (extensible) {
      U16(22);
      U16(f.bits);
      U32(f.channels == 2 ? 3 : 4);
      U16(f.extensibleSubformat);
      const uint8_t tail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
      bytes_.insert(bytes_.end(), tail, tail + 14);
    }
    return *this;
  }
  // A claimedSize of 0 or more replaces only the size field; the body is still written whole.
  WavBytes& Chunk(const std::string& id, const std::vector<uint8_t>& body, int claimedSize = -1) {
    Text(id);
    U32(claimedSize >= 0 ? static_cast<uint32_t>(claimedSize) : static_cast<uint32_t>(body.size()));
    bytes_.insert(bytes_.end(), body.begin(), body.end());
    // RIFF chunks start on even offsets. The pad byte is not counted in the size: three bytes
    // claim 3 and take up 4.
    if (body.size() % 2 == 1) bytes_.push_back(0);
    return *this;
  }
  WavBytes& Data(const std::vector<uint8_t>& body, int claimedSize = -1) { return Chunk("data", body, claimedSize); }

  // Works on a copy, so the builder can be extended and asked again. The RIFF size leaves out the
  // first eight bytes, the id and the size itself.
  std::vector<uint8_t> Bytes() const {
    std::vector<uint8_t> out = bytes_;
    if (out.size() >= 8) {
      const uint32_t size = static_cast<uint32_t>(out.size() - 8);
      std::memcpy(out.data() + 4, &size, 4);
    }
    return out;
  }

  static std::vector<uint8_t> Int16(std::initializer_list<int16_t> values) {
    std::vector<uint8_t> out;
    for (int16_t v : values) {
      out.push_back(static_cast<uint8_t>(v & 0xFF));
      out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
    }
    return out;
  }
  // Keeps the low three bytes, lowest first, so -1 becomes FF FF FF. Values must fit in 24 bits.
  static std::vector<uint8_t> Int24(std::initializer_list<int32_t> values) {
    std::vector<uint8_t> out;
    for (int32_t v : values)
      for (int b = 0; b < 3; ++b) out.push_back(static_cast<uint8_t>((v >> (8 * b)) & 0xFF));
    return out;
  }
  // Copies the bit pattern untouched, so a NaN reaches the file as a NaN.
  static std::vector<uint8_t> Float32(std::initializer_list<float> values) {
    std::vector<uint8_t> out;
    for (float v : values) {
      uint8_t b[4];
      std::memcpy(b, &v, 4);
      out.insert(out.end(), b, b + 4);
    }
    return out;
  }

 private:
  void Text(const std::string& s) { bytes_.insert(bytes_.end(), s.begin(), s.end()); }
  void U16(uint16_t v) {
    bytes_.push_back(static_cast<uint8_t>(v & 0xFF));
    bytes_.push_back(static_cast<uint8_t>(v >> 8));
  }
  void U32(uint32_t v) {
    for (int b = 0; b < 4; ++b) bytes_.push_back(static_cast<uint8_t>((v >> (8 * b)) & 0xFF));
  }
  std::vector<uint8_t> bytes_;
};

}  // namespace engine::test

#include "platform/sqlite/write_ahead_log_check.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace platform {
namespace {

constexpr uint32_t kMagic = 0x377f0682;  // its lowest bit says the checksums' words are big-endian
constexpr size_t kHeaderSize = 32;
constexpr size_t kFrameHeaderSize = 24;
// The stores' logs stay small (SQLite checkpoints at a thousand pages); a larger one is not read.
constexpr uintmax_t kMostChecked = 64u << 20;

uint32_t BigEndian(const uint8_t* p) {
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}

uint32_t LittleEndian(const uint8_t* p) {
  return uint32_t{p[3]} << 24 | uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | uint32_t{p[0]};
}

using Checksum = std::array<uint32_t, 2>;

// SQLite's log checksum over `size` bytes (a multiple of 8), running on from `sum`.
Checksum Sum(bool bigEndianWords, const uint8_t* data, size_t size, Checksum sum) {
  for (size_t i = 0; i + 8 <= size; i += 8) {
    const uint32_t a = bigEndianWords ? BigEndian(data + i) : LittleEndian(data + i);
    const uint32_t b = bigEndianWords ? BigEndian(data + i + 4) : LittleEndian(data + i + 4);
    sum[0] += a + sum[1];
    sum[1] += b + sum[0];
  }
  return sum;
}

}  // namespace

std::string FindLostCommits(const std::filesystem::path& wal) {
  std::error_code ec;
  const uintmax_t size = std::filesystem::file_size(wal, ec);
  if (ec || size < kHeaderSize || size > kMostChecked) return {};
  std::ifstream in(wal, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  if (bytes.size() < kHeaderSize) return {};

  const uint8_t* header = bytes.data();
  const uint32_t magic = BigEndian(header);
  if ((magic & ~1u) != kMagic) return {};
  const bool bigEndianWords = (magic & 1u) != 0;
  const uint32_t pageSize = BigEndian(header + 8) == 1 ? 65536 : BigEndian(header + 8);
  if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0) return {};
  const Checksum headerSum = Sum(bigEndianWords, header, 24, {0, 0});
  if (headerSum[0] != BigEndian(header + 24) || headerSum[1] != BigEndian(header + 28)) return {};

  const size_t frameSize = kFrameHeaderSize + pageSize;
  Checksum running = headerSum;
  size_t firstDamaged = 0;  // 1-based; 0 while every frame checks out
  for (size_t frame = 1; kHeaderSize + frame * frameSize <= bytes.size(); ++frame) {
    const uint8_t* f = bytes.data() + kHeaderSize + (frame - 1) * frameSize;
    // Frames of another salt are left from before the log last started over: not part of it.
    if (BigEndian(f + 8) != BigEndian(header + 16) || BigEndian(f + 12) != BigEndian(header + 20)) break;
    Checksum sum = Sum(bigEndianWords, f, 8, running);
    sum = Sum(bigEndianWords, f + kFrameHeaderSize, pageSize, sum);
    const Checksum stored = {BigEndian(f + 16), BigEndian(f + 20)};
    const bool sound = sum == stored && BigEndian(f) != 0;
    const bool commits = BigEndian(f + 4) != 0;
    if (!sound && firstDamaged == 0) firstDamaged = frame;
    if (sound && commits && firstDamaged != 0)
      return fmt::format("frame {} of its write-ahead log is damaged, and the commits after it would be lost",
                         firstDamaged);
    running = stored;
  }
  return {};
}

}  // namespace platform

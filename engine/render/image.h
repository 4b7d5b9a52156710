#pragma once
// An RGBA image in memory, 8 bits a channel, top row first (as image files store it), and PNG files.
// Named apart from the UI's Image component (engine/ui/image.h), which a front end includes beside it.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Rgba8 {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  constexpr bool operator==(const Rgba8&) const = default;
};

struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes

  // x from the left, y from the top; both must be inside the image.
  Rgba8 At(int x, int y) const {
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
};

// Writes `image` as a PNG file; false with the reason in `error` when it cannot (any failed write
// included: a full disk is not a written file).
bool WritePng(const std::string& path, const PixelImage& image, std::string& error);
// The PNG file's bytes, for a caller that writes them itself; false with the reason when the image
// cannot be encoded.
bool EncodePng(const PixelImage& image, std::string& png, std::string& error);
// Reads a PNG file as RGBA; false with the reason (naming the file) in `error` when it cannot.
bool ReadPng(const std::string& path, PixelImage& image, std::string& error);

}  // namespace engine

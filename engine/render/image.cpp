/*
 * Converts RGBA pixel images to PNG bytes or files and back through the stb libraries, whose
 * implementations are compiled here. Writing a file encodes the whole image in memory first, so an
 * image that cannot be encoded leaves an existing file untouched.
 */
#include "engine/render/image.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include <cerrno>
#include <cstring>
#include <fstream>


namespace engine {

bool EncodePng(const PixelImage& image, std::string& png, std::string& error) {
  // A 2 x 3 image must hold exactly 24 bytes; the encoder reads that many without checking.
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
    error = "the image is empty or its pixels do not match its size";
    return false;
  }
  png.clear();
  // Captures nothing, so it converts to the plain function pointer stb takes; the string arrives
  // through the context argument.
  auto append = [](void* out, void* data, int size) {
    static_cast<std::string*>(out)->append(static_cast<const char*>(data), static_cast<size_t>(size));
  };
  if (!stbi_write_png_to_func(append, &png, image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
    error = "the image cannot be encoded";
    return false;
  }
  return true;
}

bool WritePng(const std::string& path, const PixelImage& image, std::string& error) {
  std::string png;
  if (!EncodePng(image, png, error)) {
    error = "cannot write '" + path + "': " + error;
    return false;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(png.data(), static_cast<std::streamsize>(png.size()));
  // Closing flushes buffered bytes, so the one test below catches open, write and flush failures.
  out.close();
  if (!out) {
    error = "cannot write '" + path + "': " + std::strerror(errno);
    return false;
  }
  return true;
}

bool ReadPng(const std::string& path, PixelImage& image, std::string& error) {
  int w = 0, h = 0, channels = 0;
  // The final 4 asks for RGBA whatever channels the file has, which the copy below relies on.
  unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (!data) {
    error = "cannot read '" + path + "': not a PNG file that can be read";
    return false;
  }
  image.width = w;
  image.height = h;
  image.rgba.assign(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  stbi_image_free(data);
  return true;
}

}  // namespace engine

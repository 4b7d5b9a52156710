#include "engine/render/image.h"

#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

using namespace engine;

namespace {

TEST(PixelImage, PngKeepsEveryPixelAndTheTopRowFirst) {
  PixelImage image;
  image.width = 3;
  image.height = 2;
  image.rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255,  // top row: red, green, blue
                10, 20, 30, 255, 40, 50, 60, 128, 255, 255, 255, 0};
  std::string path = std::string(SKELVANE_BINARY_DIR) + "/image_test.png";
  std::string error;
  ASSERT_TRUE(WritePng(path, image, error)) << error;
  int w = 0, h = 0, channels = 0;
  unsigned char* read = stbi_load(path.c_str(), &w, &h, &channels, 4);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(w, 3);
  EXPECT_EQ(h, 2);
  EXPECT_EQ(std::vector<uint8_t>(read, read + w * h * 4), image.rgba);
  stbi_image_free(read);
  EXPECT_EQ(image.At(2, 0), (Rgba8{0, 0, 255, 255}));
  EXPECT_EQ(image.At(1, 1), (Rgba8{40, 50, 60, 128}));
}

TEST(PixelImage, RefusesToWriteWhatItCannot) {
  std::string error;
  PixelImage empty;
  EXPECT_FALSE(WritePng(std::string(SKELVANE_BINARY_DIR) + "/empty.png", empty, error));
  EXPECT_NE(error.find("empty"), std::string::npos);
  PixelImage one{1, 1, {1, 2, 3, 4}};
  EXPECT_FALSE(WritePng("/nonexistent-dir/shot.png", one, error));
  EXPECT_NE(error.find("/nonexistent-dir/shot.png"), std::string::npos);
}

}  // namespace

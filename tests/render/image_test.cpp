/*
 * Writes small images as PNG and reads them back, and checks that failures return false with an
 * error that says what went wrong. Pixels are RGBA bytes in rows from the top: At(1, 1) in a
 * 3-wide image starts at byte 4 * (3 + 1) = 16.
 */
#include "engine/render/image.h"

#include <gtest/gtest.h>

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
  PixelImage read;
  ASSERT_TRUE(ReadPng(path, read, error)) << error;
  EXPECT_EQ(read.width, 3);
  EXPECT_EQ(read.height, 2);
  // Also shows that colour survives under zero alpha: the last pixel must come back as white.
  EXPECT_EQ(read.rgba, image.rgba);
  EXPECT_EQ(image.At(2, 0), (Rgba8{0, 0, 255, 255}));
  EXPECT_EQ(image.At(1, 1), (Rgba8{40, 50, 60, 128}));
}

TEST(PixelImage, RefusesToWriteWhatItCannot) {
  std::string error;
  PixelImage empty;
  EXPECT_FALSE(WritePng(std::string(SKELVANE_BINARY_DIR) + "/empty.png", empty, error));
  EXPECT_NE(error.find("empty"), std::string::npos);
  // A valid pixel, so only the path can make the write fail.
  PixelImage one{1, 1, {1, 2, 3, 4}};
  EXPECT_FALSE(WritePng("/nonexistent-dir/shot.png", one, error));
  EXPECT_NE(error.find("/nonexistent-dir/shot.png"), std::string::npos);
  PixelImage none;
  EXPECT_FALSE(ReadPng("/nonexistent-dir/sprite.png", none, error));
  EXPECT_NE(error.find("/nonexistent-dir/sprite.png"), std::string::npos);
}

}  // namespace

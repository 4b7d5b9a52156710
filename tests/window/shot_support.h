#pragma once
// What the window's screenshot tests share: the game run under a fresh Xvfb server, its PNG read
// back, and the image sampled where a point of the world shows through the battle's camera. Probes
// always come from the scene (its camera, its objects), never from pixel positions written in a test.
#include <string>

#include "engine/math/math.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"

namespace windowtest {

// The game's reference screen: the space the camera's screen points are measured in.
inline constexpr engine::Vec2 kReference{1080, 1920};

struct CommandResult {
  int exitCode = -1;
  std::string output;  // standard output and error together
};

CommandResult RunCommand(const std::string& command);
// `commands` under one fresh X server of `screen` ("WxH"), which must hold the window whole: what lies
// off the screen is not drawn. xvfb-run's pick of a free display can race with another test's; only
// that failure is retried.
CommandResult RunUnderXvfb(const std::string& commands, const std::string& screen = "1280x1024");
bool HaveXvfb();

// A path in the build tree that no other test process uses.
std::string TempPath(const std::string& name);

// RGBA; empty when the file is missing or not an image.
engine::PixelImage LoadPng(const std::string& path);

struct Pixel {
  float r, g, b;  // 0..1
  float Luminance() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
};
std::string Describe(Pixel p);

// Where `world` shows in `image`, in the image's pixels from its top left.
struct ImagePoint {
  int x, y;
};
ImagePoint WhereShown(const engine::PixelImage& image, const engine::PerspectiveCamera& camera, engine::Vec3 world);

// The average colour of the (2 radius + 1) square around where `world` shows.
Pixel Sample(const engine::PixelImage& image, const engine::PerspectiveCamera& camera, engine::Vec3 world,
             int radius = 2);

}  // namespace windowtest

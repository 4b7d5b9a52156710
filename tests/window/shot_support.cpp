/*
 * Runs shell commands for the window tests and turns a PNG into colours at points of the world.
 * RunUnderXvfb wraps its commands in an X server and hands them to RunCommand, which gathers
 * output and exit code. A shot then goes through LoadPng to Sample, which asks WhereShown for the
 * pixel and averages around it. No state is kept between calls.
 */
#include "tests/window/shot_support.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>

namespace windowtest {

CommandResult RunCommand(const std::string& command) {
  CommandResult result;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return result;
  std::array<char, 512> buffer;
  while (fgets(buffer.data(), buffer.size(), pipe)) result.output += buffer.data();
  int status = pclose(pipe);
  // A shell ended by a signal has no exit status, so it gives -1, the same as a pipe that never
  // opened.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

CommandResult RunUnderXvfb(const std::string& commands, const std::string& screen) {
  CommandResult result;
  for (int attempt = 0; attempt < 3; ++attempt) {
    // The commands are placed inside single quotes for sh -c, so they must not contain a single
    // quote themselves.
    result = RunCommand("xvfb-run -a -s '-screen 0 " + screen + "x24' sh -c '" + commands + "'");
    if (result.output.find("Xvfb failed to start") == std::string::npos) break;
  }
  return result;
}

bool HaveXvfb() { return RunCommand("command -v xvfb-run").exitCode == 0; }

std::string TempPath(const std::string& name) {
  return std::string(SKELVANE_BINARY_DIR) + "/window_" + std::to_string(getpid()) + "_" + name;
}

engine::PixelImage LoadPng(const std::string& path) {
  engine::PixelImage image;
  std::string error;
  engine::ReadPng(path, image, error);  // an unreadable shot stays empty, which the callers check
  return image;
}

std::string Describe(Pixel p) {
  return "(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) + ")";
}

ImagePoint WhereShown(const engine::PixelImage& image, const engine::PerspectiveCamera& camera, engine::Vec3 world) {
  const engine::Vec3 screen = engine::WorldToScreenPoint(camera, world, kReference);
  // Screen y grows upwards and image rows grow downwards, hence the flip: y 480 of 1920 in an
  // image 960 high gives (1 - 0.25) * 960 = row 720.
  return {static_cast<int>(screen.x / kReference.x * static_cast<float>(image.width)),
          static_cast<int>((1.0f - screen.y / kReference.y) * static_cast<float>(image.height))};
}

Pixel Sample(const engine::PixelImage& image, const engine::PerspectiveCamera& camera, engine::Vec3 world, int radius) {
  const ImagePoint at = WhereShown(image, camera, world);
  Pixel sum{0, 0, 0};
  int n = 0;
  for (int y = at.y - radius; y <= at.y + radius; ++y)
    for (int x = at.x - radius; x <= at.x + radius; ++x) {
      // Pixels off the image are left out of the average too: radius 2 around (0, 0) averages 9
      // pixels, not 25.
      if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
      const engine::Rgba8 p = image.At(x, y);
      sum.r += p.r / 255.0f;
      sum.g += p.g / 255.0f;
      sum.b += p.b / 255.0f;
      ++n;
    }
  // A square wholly off the image gives black instead of dividing by zero.
  return n ? Pixel{sum.r / n, sum.g / n, sum.b / n} : Pixel{0, 0, 0};
}

}  // namespace windowtest

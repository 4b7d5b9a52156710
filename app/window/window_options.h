#pragma once
// The flags only the window knows, on top of the shared run options (app/common/run_options.h):
//   --screenshot FILE.png  after the frames, write the last one as a PNG image and quit
//   --frames N             run N frames with the fixed step (--dt) as fast as they render, then quit
//   --shadows on|off       the game's shadow setting, written as the options screen writes it
//   --fullscreen           start fullscreen (F11 switches at any time)
//   --sprites DIR          the rasterised sprites of the content (default: the build's, of content/)
//   --record FILE          record the game as played (touches, keys, frame steps) as an input file
//   --window WxH           the window's size in pixels (a screenshot's size)
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/common/run_options.h"

namespace app {

struct WindowOptions {
  std::string screenshotPath;  // empty: none
  int frames = 0;              // 0: until the window is closed
  std::optional<bool> shadows;
  bool fullscreen = false;
  std::string spriteDir = SKELVANE_SPRITE_DIR;
  std::string recordPath;  // empty: none
  std::optional<std::pair<int, int>> windowSize;  // pixels; none: half the reference for --frames
};

// Frames a screenshot waits for when --frames is not given: a second of play at the default step.
inline constexpr int kScreenshotDefaultFrames = 60;
inline constexpr int kMaxFrames = 1000000;

const std::vector<FlagDefinition>& WindowFlags();
// Reads the window's flags out of the values ParseRunOptions set aside; false with `error` on a fault.
bool ParseWindowOptions(const std::vector<std::pair<std::string, std::string>>& values, WindowOptions& options,
                        std::string& error);

}  // namespace app

#pragma once
// The render demo's command line.
#include <optional>
#include <string>
#include <vector>

namespace render_demo {

struct DemoOptions {
  std::string screenshotPath;  // empty: no screenshot
  int frames = 0;              // 0: run until the window is closed
  bool shadows = true;
  int invaders = 500;
  bool help = false;
};

inline constexpr const char* kUsage =
    "usage: skelvane-render-demo [--screenshot FILE.png] [--frames N] [--shadows on|off] [--invaders N]\n"
    "  --screenshot FILE.png  write the last frame as a PNG image and quit (after 60 frames unless --frames)\n"
    "  --frames N             render N frames, as fast as possible, then quit\n"
    "  --shadows on|off       soft shadows from the sun, or none (default on)\n"
    "  --invaders N           how many invaders walk on the field, 0 to 5000 (default 500)\n";

// Returns the options, or nothing with the reason in `error`.
std::optional<DemoOptions> ParseDemoOptions(const std::vector<std::string>& arguments, std::string& error);

}  // namespace render_demo

/*
 * Lists the window's flags and turns their text values into WindowOptions. ParseWindowOptions
 * takes the pairs in order and stops at the first bad value, leaving the fields already set as
 * they are; a repeated flag takes its last value. The names in the table and in the parser's
 * branches must match, because a name without a branch is passed over silently.
 */
#include "app/window/window_options.h"

#include <charconv>
#include <fmt/format.h>

namespace app {

const std::vector<FlagDefinition>& WindowFlags() {
  static const std::vector<FlagDefinition> flags = {
      {"screenshot", "FILE.png", "write the last frame as a PNG image and quit (after 60 frames unless --frames)"},
      {"frames", "N", "run N frames with the fixed step (--dt) as fast as they render, then quit"},
      {"shadows", "on|off", "the game's shadow setting (saved, as the options screen saves it)"},
      {"fullscreen", "", "start fullscreen (F11 switches at any time)"},
      {"record", "FILE", "record the game as played, as an input file skelvane-sim --input replays"},
      {"sprites", "DIR", "the content's rasterised sprites (default: the build's, of content/)"},
      {"window", "WxH", "the window's size in pixels (default: half the --screen for --frames, else the desktop's pick)"},
  };
  return flags;
}

bool ParseWindowOptions(const std::vector<std::pair<std::string, std::string>>& values, WindowOptions& o,
                        std::string& error) {
  bool framesGiven = false;
  for (const auto& [name, value] : values) {
    if (name == "screenshot") {
      // The image is always a PNG; another name would hide what the file holds.
      if (value.size() <= 4 || value.substr(value.size() - 4) != ".png") {
        error = fmt::format("--screenshot: expected a file name ending in .png, got \"{}\"", value);
        return false;
      }
      o.screenshotPath = value;
    } else if (name == "frames") {
      int n = 0;
      auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
      // Parsing stops at the first character that is not a digit, so the end check is what refuses
      // "12x"; an overflowing number sets ec.
      if (ec != std::errc() || end != value.data() + value.size() || n < 1 || n > kMaxFrames) {
        error = fmt::format("--frames: expected a whole number from 1 to {}, got \"{}\"", kMaxFrames, value);
        return false;
      }
      o.frames = n;
      framesGiven = true;
    } else if (name == "shadows") {
      if (value != "on" && value != "off") {
        error = fmt::format("--shadows: expected on or off, got \"{}\"", value);
        return false;
      }
      // Left unset without the flag, so "off" stays distinct from no request.
      o.shadows = value == "on";
    } else if (name == "fullscreen") {
      o.fullscreen = true;
    } else if (name == "sprites") {
      if (value.empty()) {
        error = "--sprites: expected a folder";
        return false;
      }
      o.spriteDir = value;
    } else if (name == "window") {
      const size_t x = value.find('x');
      int w = 0, h = 0;
      const auto whole = [](std::string_view text, int& out) {
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        return ec == std::errc() && end == text.data() + text.size();
      };
      // The missing x is tested first, as the substrings rely on its position. The first x splits
      // the text: "1080x1920" gives 1080 and 1920, while "10x20x30" fails on "20x30".
      if (x == std::string::npos || !whole(std::string_view(value).substr(0, x), w) ||
          !whole(std::string_view(value).substr(x + 1), h) || w < 16 || h < 16 || w > 16384 || h > 16384) {
        error = fmt::format("--window: expected WIDTHxHEIGHT in pixels from 16 to 16384, e.g. 1080x1920, got \"{}\"", value);
        return false;
      }
      o.windowSize = {w, h};
    } else if (name == "record") {
      // An empty path means no recording, so it cannot be accepted as a value.
      if (value.empty()) {
        error = "--record: expected a file name";
        return false;
      }
      o.recordPath = value;
    }
  }
  // Decided after the loop so that the order of the flags does not matter: --frames 10 holds
  // whether it comes before or after --screenshot.
  if (!o.screenshotPath.empty() && !framesGiven) o.frames = kScreenshotDefaultFrames;
  return true;
}

}  // namespace app

/*
 * Parses the demo's arguments in one pass from left to right. Apart from help, each flag takes the
 * next argument as its value, and the first problem ends the parse with a message and no options.
 * A flag given twice keeps its last value.
 */
#include "app/render-demo/demo_options.h"

#include <charconv>

namespace render_demo {
namespace {

// Accepts only text that is wholly a decimal number within both bounds: "12x" stops short of the
// end, while "", "+5" and a number too large for int fail in from_chars. `out` is untouched on
// failure.
bool ParseInt(const std::string& text, int minimum, int maximum, int& out) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < minimum || value > maximum) return false;
  out = value;
  return true;
}

}  // namespace

std::optional<DemoOptions> ParseDemoOptions(const std::vector<std::string>& arguments, std::string& error) {
  DemoOptions options;
  bool framesGiven = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& flag = arguments[i];
    if (flag == "--help" || flag == "-h") {
      options.help = true;
      continue;
    }
    // Checked before the value is looked for, so an unknown flag in last place is reported as
    // unknown, not as lacking a value.
    if (flag != "--screenshot" && flag != "--frames" && flag != "--shadows" && flag != "--invaders") {
      error = "unknown option '" + flag + "'";
      return std::nullopt;
    }
    if (i + 1 >= arguments.size()) {
      error = flag + " needs a value";
      return std::nullopt;
    }
    const std::string& value = arguments[++i];
    if (flag == "--screenshot") {
      options.screenshotPath = value;
    } else if (flag == "--frames") {
      if (!ParseInt(value, 1, 1000000, options.frames)) {
        error = "--frames wants a whole number from 1 to 1000000, not '" + value + "'";
        return std::nullopt;
      }
      framesGiven = true;
    } else if (flag == "--shadows") {
      if (value != "on" && value != "off") {
        error = "--shadows wants 'on' or 'off', not '" + value + "'";
        return std::nullopt;
      }
      options.shadows = value == "on";
    } else if (!ParseInt(value, 0, 5000, options.invaders)) {
      error = "--invaders wants a whole number from 0 to 5000, not '" + value + "'";
      return std::nullopt;
    }
  }
  // Settled after the loop so that the order of the flags does not matter. Without --frames the
  // count would stay 0, which means no end, and the last frame would never come.
  if (!options.screenshotPath.empty() && !framesGiven) options.frames = 60;
  return options;
}

}  // namespace render_demo

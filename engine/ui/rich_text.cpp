/*
 * Splits marked-up text into plain text and runs in one forward pass. Tags change the bold depth
 * and the colour stack; the text between them goes through append, which stamps it with the state
 * of that moment.
 */
#include "engine/ui/rich_text.h"

#include <array>
#include <charconv>

namespace engine {
namespace {

constexpr int kMaxDepth = 16;  // deeper colour nesting is shown as written

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

}  // namespace

void ParseRichText(std::string_view source, Color baseColor, FontStyle baseStyle, int spriteCount, std::string& parsed,
                   std::vector<RichTextRun>& runs) {
  parsed.clear();
  runs.clear();
  std::array<Color, kMaxDepth> colors{};
  int colorDepth = 0, boldDepth = 0;
  // The offset is the length parsed so far, so a run must be made before its text is added.
  auto current = [&] {
    return RichTextRun{static_cast<uint32_t>(parsed.size()), 0, boldDepth > 0 ? FontStyle::Bold : baseStyle,
                       colorDepth > 0 ? colors[static_cast<size_t>(colorDepth - 1)] : baseColor, -1};
  };
  auto append = [&](std::string_view text) {
    if (text.empty()) return;
    RichTextRun run = current();
    // Text that looks the same as the run before it extends that run: "a<b></b>c" gives one run of
    // length 2. A sprite run is never extended.
    if (!runs.empty() && runs.back().sprite < 0 && runs.back().offset + runs.back().length == run.offset &&
        runs.back().style == run.style && runs.back().color == run.color) {
      runs.back().length += static_cast<uint32_t>(text.size());
    } else {
      run.length = static_cast<uint32_t>(text.size());
      runs.push_back(run);
    }
    parsed.append(text);
  };

  size_t i = 0;
  while (i < source.size()) {
    const size_t open = source.find('<', i);
    if (open == std::string_view::npos) {
      append(source.substr(i));
      break;
    }
    append(source.substr(i, open - i));
    // The first '>' ends the tag, so "<<b>" yields the tag "<b", which is shown as written and
    // does not start bold.
    const size_t close = source.find('>', open);
    if (close == std::string_view::npos) {
      append(source.substr(open));
      break;
    }
    const std::string_view tag = source.substr(open + 1, close - open - 1);
    bool understood = true;
    if (tag == "b") {
      ++boldDepth;
    } else if (tag == "/b" && boldDepth > 0) {
      --boldDepth;
    } else if (tag == "/color" && colorDepth > 0) {
      --colorDepth;
    } else if (StartsWith(tag, "color=") && colorDepth < kMaxDepth) {
      std::string hex(tag.substr(6));
      // Quotes around the colour are optional, but must come as a pair.
      if (hex.size() >= 2 && hex.front() == '"' && hex.back() == '"') hex = hex.substr(1, hex.size() - 2);
      Color c;
      understood = Color::FromHex(hex.c_str(), c);
      if (understood) colors[static_cast<size_t>(colorDepth++)] = c;
    } else if (StartsWith(tag, "sprite=")) {
      const std::string_view digits = tag.substr(7);
      int n = -1;
      auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
      // The number must use up the whole tag: "3x" stops early and is refused, as is 12 with a
      // sheet of 12 sprites.
      understood = ec == std::errc() && end == digits.data() + digits.size() && n >= 0 && n < spriteCount;
      if (understood) {
        RichTextRun run = current();
        run.sprite = n;
        runs.push_back(run);
      }
    } else {
      understood = false;
    }
    if (!understood) append(source.substr(open, close - open + 1));
    i = close + 1;
  }
}

}  // namespace engine

#pragma once
// The markup of the game's on-screen texts, parsed into runs of one style and colour:
//   <color=#RRGGBB> ... </color>   (or #RRGGBBAA; nests)
//   <b> ... </b>                   bold (nests)
//   <sprite=N>                     picture N of the text sprite sheet, laid out like one character
// Line breaks are the text's own '\n'. A tag that is not one of these, is malformed, closes nothing or
// names a sprite outside the sheet is shown as written, so a typo is visible rather than swallowed.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/render_frame.h"

namespace engine {

struct RichTextRun {
  uint32_t offset = 0, length = 0;  // into the parsed text (a sprite run has length 0)
  FontStyle style = FontStyle::Regular;
  Color color;
  int sprite = -1;  // >= 0: an inline sprite of the sheet
};

// Replaces `parsed` with the text without its tags and `runs` with its runs; `spriteCount` is the
// size of the sprite sheet. Allocates only while the outputs grow.
void ParseRichText(std::string_view source, Color baseColor, FontStyle baseStyle, int spriteCount, std::string& parsed,
                   std::vector<RichTextRun>& runs);

}  // namespace engine

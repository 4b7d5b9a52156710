#pragma once
// The game's own texts table (content/texts), loaded once for the test program and made current, for
// tests of what the game composes from it.
#include "engine/ui/text_table.h"

namespace gametest {

const engine::TextTable& UseGameTexts();

}  // namespace gametest

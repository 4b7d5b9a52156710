#include "tests/game_support/game_texts.h"

namespace gametest {

const engine::TextTable& UseGameTexts() {
  // Never destroyed: the table stays current once loaded.
  static const engine::TextTable* texts = [] {
    auto* table = new engine::TextTable();
    table->Load(SKELVANE_SOURCE_DIR "/content");
    return table;
  }();
  texts->MakeCurrent();
  return *texts;
}

}  // namespace gametest

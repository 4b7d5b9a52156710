#include "app/common/game_input_script.h"

#include "engine/input/input_script_parser.h"

namespace app {

void GameInputScript::Load(const std::filesystem::path& file) {
  engine::InputScriptParser parser;
  spawns_.AddLineKind(parser);
  input_ = std::make_unique<engine::ScriptedInput>(parser.ParseFile(file));
}

}  // namespace app

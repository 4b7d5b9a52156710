/*
 * Combines the parsed script with the game's own line kinds: Load registers these before parsing,
 * and Poll adds their keys and fingers to the script's own frame.
 */
#include "app/common/game_input_script.h"

#include "engine/input/input_script_parser.h"

namespace app {

void GameInputScript::Load(const std::filesystem::path& file) {
  engine::InputScriptParser parser;
  spawns_.AddLineKind(parser);
  recorded_.AddLineKinds(parser);
  taps_.AddLineKind(parser);
  input_ = std::make_unique<engine::ScriptedInput>(parser.ParseFile(file));
}

void GameInputScript::Poll(const engine::Time& time, engine::RawInputFrame& frame) {
  input_->Poll(time, frame);
  recorded_.PressDueKeys(frame);
  taps_.AddFingers(frame);
}

}  // namespace app

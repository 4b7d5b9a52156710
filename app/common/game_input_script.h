#pragma once
// An input script (`--input FILE`, engine/input/input_script.h) with the game's own line kinds, such as
// the invader spawns of battle_script_lines.h. The simulator plays it as its only input; the window
// plays it alongside the player's own fingers, so a designer can watch a scripted battle and still
// touch it.
#include <filesystem>
#include <memory>

#include "app/common/battle_script_lines.h"
#include "app/common/game_host.h"
#include "engine/input/scripted_input.h"

namespace app {

class GameInputScript {
 public:
  explicit GameInputScript(GameHost& host) : spawns_(host) {}

  // Reads the whole script; throws engine::InputScriptError naming the file, the line and the reason.
  void Load(const std::filesystem::path& file);
  // The script's touches, gestures and actions, frame by frame. Only after Load.
  engine::InputSource& source() { return *input_; }

 private:
  BattleScriptSpawns spawns_;
  std::unique_ptr<engine::ScriptedInput> input_;
};

}  // namespace app

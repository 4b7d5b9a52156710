#pragma once
// An input script (`--input FILE`, engine/input/input_script.h) with the game's own line kinds: the
// invader spawns of battle_script_lines.h, the taps on interface elements of ui_script_lines.h and
// the frame steps and keys of a recorded game (recorded_game_lines.h). The simulator plays it as its only input; the window plays it alongside
// the player's own fingers, so a designer can watch a scripted battle and still touch it.
#include <filesystem>
#include <memory>
#include <vector>

#include "app/common/battle_script_lines.h"
#include "app/common/game_host.h"
#include "app/common/recorded_game_lines.h"
#include "app/common/ui_script_lines.h"
#include "engine/input/scripted_input.h"

namespace app {

class GameInputScript final : public engine::InputSource {
 public:
  explicit GameInputScript(GameHost& host) : spawns_(host), taps_(host) {}

  // Reads the whole script; throws engine::InputScriptError naming the file, the line and the reason.
  void Load(const std::filesystem::path& file);
  // The script's touches, gestures, keys and actions, frame by frame. Only after Load.
  engine::InputSource& source() { return *this; }
  void Poll(const engine::Time& time, engine::RawInputFrame& frame) override;

  // The frames of a recorded game; empty for a script written by hand.
  const std::vector<RecordedStep>& RecordedSteps() const { return recorded_.Steps(); }
  // Once the run has ended at game time `endedAt`: a tap of the script that never came due, or empty.
  std::string UnplayedTap(double endedAt) const { return taps_.Unplayed(endedAt); }

 private:
  BattleScriptSpawns spawns_;
  RecordedGameLines recorded_;
  UiScriptTaps taps_;
  std::unique_ptr<engine::ScriptedInput> input_;
};

}  // namespace app

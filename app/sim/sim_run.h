#pragma once
// One headless run: the real game, frame by frame with a fixed step (or the steps of a recorded
// game), until the battle ends (and then `afterBattle` more seconds of game time: the results screen
// and where its buttons lead), the game time runs out or the recording does; what happened goes to
// the trace, and the first battle to the summary.
#include <nlohmann/json.hpp>
#include <vector>

#include "app/common/game_host.h"
#include "app/common/recorded_game_lines.h"

namespace app {

class SimRun {
 public:
  // `recorded`: the frames of a recorded game to replay; empty for fixed steps of --dt.
  SimRun(GameHost& host, const std::vector<RecordedStep>& recorded, double afterBattle = 0)
      : host_(host), recorded_(recorded), afterBattle_(afterBattle) {}
  // Runs to the end; returns the summary.
  nlohmann::ordered_json Run();

 private:
  GameHost& host_;
  const std::vector<RecordedStep>& recorded_;
  double afterBattle_;
};

}  // namespace app

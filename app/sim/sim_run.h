#pragma once
// One headless run: the real game, frame by frame with a fixed step, until the battle ends or the game
// time runs out; what happened goes to the trace and the summary.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "app/common/game_host.h"
#include "app/common/trace.h"

namespace app {

class SimRun {
 public:
  SimRun(GameHost& host, TraceWriter& trace) : host_(host), trace_(trace) {}
  // Runs to the end; returns the summary.
  nlohmann::ordered_json Run();

 private:
  GameHost& host_;
  TraceWriter& trace_;
};

}  // namespace app

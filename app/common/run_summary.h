#pragma once
// The one-line summary of a run (--json): mode, mission, result, stars, score, kills, gold and
// experience won, the player's level, experience and gold after banking, game time, frames and
// wall-clock milliseconds. It listens from its construction on; the battle's result (its kills
// included) is read as the game-over state is entered, after the mission manager has judged it and
// before a later frame or a next battle (--after-battle) can change it.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/common/run_options.h"
#include "engine/core/event.h"
#include "engine/core/time.h"

namespace app {

class RunSummary {
 public:
  RunSummary();
  RunSummary(const RunSummary&) = delete;
  RunSummary& operator=(const RunSummary&) = delete;

  // Whether a battle has ended since construction.
  bool BattleOver() const { return outcome_.has_value(); }
  nlohmann::ordered_json Summary(const RunOptions& options, const engine::Time& time, int64_t wallMs) const;

 private:
  struct BattleOutcome {
    bool success = false;
    int stars = 0;
    double score = 0;
    double goldsWin = 0;
    double experienceWin = 0;
    int kills = 0;
  };
  static BattleOutcome ReadOutcome();

  std::optional<BattleOutcome> outcome_;
  engine::Subscription onState_;
};

}  // namespace app

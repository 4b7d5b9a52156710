#pragma once
// The simulator's input lines that release invaders, for scenario tests and designers:
//   {"t": 1.0, "spawn": "Footman", "count": 5}
// releases `count` (default 1, at most kMaxCount) invaders of that template at random spawn points,
// one per 0.1 s of game time from the line's time on (or from the frame the scenes have loaded, if
// that is later), outside any wave. The template must exist and be an invader; a wrong line, or one
// with a key of its own, is refused when the script is read.
#include <deque>

#include "app/common/game_host.h"
#include "engine/core/world.h"
#include "engine/input/input_script_parser.h"

namespace game {
class Unit;
}

namespace app {

class BattleScriptSpawns final : public engine::FrameSystem {
 public:
  // Seconds of game time between two invaders of one line.
  static constexpr double kInterval = 0.1;
  // More than any battle holds at once: a line meant for a scenario, not a typing slip.
  static constexpr int kMaxCount = 1000;

  explicit BattleScriptSpawns(GameHost& host);
  ~BattleScriptSpawns() override;
  BattleScriptSpawns(const BattleScriptSpawns&) = delete;
  BattleScriptSpawns& operator=(const BattleScriptSpawns&) = delete;

  // Teaches the parser the "spawn" lines.
  void AddLineKind(engine::InputScriptParser& parser);

  void Step(engine::World& world, engine::FramePhase phase) override;

 private:
  struct Pending {
    const game::Unit* unitTemplate;
    int left;
    double next;  // game time of the next release; negative until the line's first frame
  };
  GameHost& host_;
  std::deque<Pending> pending_;
};

}  // namespace app

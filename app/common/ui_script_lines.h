#pragma once
// The input lines that tap an interface element by its path, as a tester does:
//   {"t": 3.0, "ui": "tap", "path": "Canvas/Panel/Button"}
// At its time the element is checked (engine/ui/ui_probe.h) and, when a tap there would reach it, a
// real finger goes down at its centre for one frame and lifts on the next, through the same input
// model as every other touch. A tap that could not reach it (the element missing, inactive,
// transparent, not interactable, or covered by another) stops the run: the host is told why, and the
// executable exits non-zero with the reason.
#include <cstdint>
#include <string>
#include <vector>

#include "app/common/game_host.h"
#include "engine/input/input_script_parser.h"
#include "engine/input/raw_input.h"

namespace app {

class UiScriptTaps {
 public:
  explicit UiScriptTaps(GameHost& host) : host_(host) {}

  // Teaches the parser the "ui" lines.
  void AddLineKind(engine::InputScriptParser& parser);
  // After the script's own touches of the frame: lifts the fingers put down the frame before and puts
  // down those of the taps that came due.
  void AddFingers(engine::RawInputFrame& frame);
  // Once the run has ended: the first tap that never came due (its time after the run's end), told
  // as a tester needs it; empty when every tap was played.
  std::string Unplayed(double endedAt) const;

 private:
  struct Tap {
    int64_t id;
    engine::Vec2 at;
  };
  void Request(double t, const std::string& path);

  struct Line {
    double t;
    std::string path;
    bool played = false;
  };

  GameHost& host_;
  std::vector<Line> lines_;  // every tap of the script, in time order
  std::vector<Tap> due_;
  int64_t nextId_ = int64_t{1} << 40;  // clear of the script's own touch ids
};

}  // namespace app

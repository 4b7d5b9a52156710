#pragma once
// Records a game as it is played in the window (--record FILE), as an input file that
// `skelvane-sim --input FILE` replays to the same trace: every frame's step (and the focus changes
// before it), the touches as raw touch lines, the keys that went down, and the lines of an --input
// script that act on the game (its spawns), each at the time it came due. A script's touches and
// gestures are recorded as the touches they became. See recorded_game_lines.h for the step and key
// lines.
//
// Touches get recording identities of their own, counted from 0 and never reused. After the device
// took every touch away, contacts still down are left out until they lift, as the engine ignores them.
#include <cstdint>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/common/recorded_game_lines.h"
#include "engine/input/input_source.h"

namespace app {

class GameRecorder {
 public:
  GameRecorder() = default;
  ~GameRecorder();
  GameRecorder(const GameRecorder&) = delete;
  GameRecorder& operator=(const GameRecorder&) = delete;

  // Starts the recording in `file`; `inputScript` (empty: none) is the script played alongside.
  // False with `error` if either cannot be opened.
  bool Open(const std::string& file, const std::string& inputScript, std::string& error);
  // Just before the world steps: the frame begins at `unscaledTime` and lasts `step.seconds`.
  void BeginFrame(double unscaledTime, const RecordedStep& step);
  // The frame's input as the engine receives it.
  void RecordInput(const engine::Time& time, const engine::RawInputFrame& frame);
  // Writes out and closes the file; false with `error` if any of it was lost.
  bool Finish(std::string& error);

 private:
  struct Followed {
    int64_t recordedId;
    engine::Vec2 position;
  };
  void Write(const nlohmann::ordered_json& line);
  void WriteTouch(double t, int64_t id, const char* phase, const engine::Vec2* position);

  FILE* out_ = nullptr;
  std::string path_;
  int writeError_ = 0;
  std::vector<std::pair<double, std::string>> scriptActions_;  // (t, the line as written)
  size_t nextAction_ = 0;
  std::map<int64_t, Followed> followed_;  // by the contact's identity in the frame
  std::set<int64_t> ignored_;             // down when the touches were taken away
  int64_t nextRecordedId_ = 0;
};

// Passes another source's input through and records it.
class RecordingInputSource final : public engine::InputSource {
 public:
  RecordingInputSource(engine::InputSource& inner, GameRecorder& recorder) : inner_(inner), recorder_(recorder) {}
  void Poll(const engine::Time& time, engine::RawInputFrame& frame) override {
    inner_.Poll(time, frame);
    recorder_.RecordInput(time, frame);
  }

 private:
  engine::InputSource& inner_;
  GameRecorder& recorder_;
};

}  // namespace app

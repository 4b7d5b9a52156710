#pragma once
// A scripted input file for headless runs: JSON lines, each with a time "t" (seconds of the run's
// unscaled time, which goes on through pauses) and one kind of content:
//
//   {"t": 1.0, "touch": {"id": 0, "phase": "began", "x": 540, "y": 900}}
//       a raw touch: "began" and "moved" take x and y; "ended" may give where it lifted;
//       "stationary" changes nothing; "canceled" takes every touch away, as losing focus does
//   {"t": 2.0, "gesture": "swipe", "fingers": 1, "from": [540, 1200], "to": [540, 400], "duration": 0.2}
//   {"t": 3.0, "gesture": "tap", "fingers": 1, "at": [540, 900]}            (optional "duration")
//   {"t": 4.0, "gesture": "hold", "fingers": 1, "at": [540, 900], "duration": 0.8}
//       gestures played frame by frame; "fingers": 2 first puts a finger down beside the moving one
//       ("still_at": [x, y], or 200 px to its left, or right near the left edge), held still until
//       the frame after the moving one lifts
//
// Positions are reference pixels from the bottom left. Lines come in time order; blank lines are
// skipped. Other kinds (spawns, menu actions) belong to the caller: InputScriptParser::AddLineKind.
// A bad line stops the parse with its line number and the reason.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/content_error.h"
#include "engine/input/touch.h"
#include "engine/math/math.h"

namespace engine {

struct ScriptTouch {
  int64_t id = 0;
  TouchPhase phase = TouchPhase::Began;
  bool hasPosition = false;
  Vec2 position;
};

enum class ScriptGestureKind { Tap, Hold, Swipe };

struct ScriptGesture {
  ScriptGestureKind kind = ScriptGestureKind::Tap;
  int fingers = 1;
  Vec2 from, to;        // where the moving finger goes down and lifts; the same for a tap or a hold
  float duration = 0;   // seconds from going down to lifting; 0 lifts on the next frame
  Vec2 stillAt;         // the held finger of a two-finger gesture
};

// What a caller's line kind does when its time comes.
using ScriptAction = std::function<void()>;

struct ScriptLine {
  double t = 0;
  int lineNumber = 0;
  std::variant<ScriptTouch, ScriptGesture, ScriptAction> content;
};

struct InputScript {
  std::vector<ScriptLine> lines;  // in time order
};

// A refused line: "<source>: line <n>: <field>: <reason>" (line 0: the source itself could not be
// read), a ContentError like every other refused input, so it has the same parts; the line number
// comes apart as well.
class InputScriptError : public ContentError {
 public:
  InputScriptError(const std::string& source, int line, const std::string& field, const std::string& reason)
      : ContentError(source, line > 0 ? "line " + std::to_string(line) : std::string(), field, reason), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

// Thrown by a caller's line parser that reads the JSON itself, with only the reason; the script parser
// adds the line. A parser given a JsonReader (InputScriptParser::AddLineKind) refuses through it instead.
class InputLineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine

/*
 * Turns JSON lines into an InputScript, one entry for each line that is not blank. ParseFile reads
 * a whole file into memory and hands it to Parse, which checks a line's time, finds the one key
 * that names its kind and passes the line to ReadTouch, ReadGesture or a reader registered with
 * AddLineKind. The touches that are down and the last time seen are locals of Parse, so each call
 * starts afresh. A ContentError from a line is rethrown as InputScriptError with the line number,
 * and no partial script is returned.
 */
#include "engine/input/input_script_parser.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/quoted_start.h"

namespace engine {
using nlohmann::json;

namespace {

// A second finger that does not say where it rests goes this far beside the first, in reference pixels.
constexpr float kStillFingerOffset = 200.0f;
// A line nests a touch in an object and a place in a list: nothing deeper is meant.
constexpr JsonLimits kLineLimits{.maxDepth = 8};
// Far beyond an hour of recorded frames; more is not a script.
constexpr size_t kMostScriptBytes = size_t{64} << 20;

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

Vec2 Pair(const JsonReader& r) {
  const json& j = r.Json();
  // The shape is checked before r[0] and r[1] are read, so both elements exist and are numbers.
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
    r.Fail("expected [x, y] in pixels, got " + Excerpt(j.dump(), 40));
  return {r[0].Float(), r[1].Float()};
}

struct TouchPhaseName {
  const char* name;
  TouchPhase phase;
};
// Both spellings of the cancelled phase are accepted; the matched spelling is the one repeated in
// an error.
constexpr TouchPhaseName kPhases[] = {{"began", TouchPhase::Began},       {"moved", TouchPhase::Moved},
                                      {"stationary", TouchPhase::Stationary}, {"ended", TouchPhase::Ended},
                                      {"canceled", TouchPhase::Canceled},   {"cancelled", TouchPhase::Canceled}};

// Which raw touches are down, and since which line, so that the sequence can be checked as it is read.
using DownTouches = std::map<int64_t, int>;

// Checks one touch by itself, then against `down`, which carries the state from earlier lines and
// is updated here. Lines must therefore be read in file order.
ScriptTouch ReadTouch(const JsonReader& line, int lineNumber, DownTouches& down) {
  line.OnlyKeys({"t", "touch"});
  const JsonReader touch = line.Required("touch");
  touch.ExpectObject("{\"id\", \"phase\", \"x\", \"y\"}");
  touch.OnlyKeys({"id", "phase", "x", "y"});
  ScriptTouch t;
  t.id = touch.Required("id").Whole(0, INT32_MAX);
  const JsonReader phase = touch.Required("phase");
  const TouchPhaseName* found = nullptr;
  // get_ref throws on a value that is not a string, so the type is tested first; a number as phase
  // leaves `found` null and is refused below.
  if (phase.Json().is_string())
    for (const TouchPhaseName& p : kPhases)
      if (phase.Json().get_ref<const std::string&>() == p.name) found = &p;
  if (!found)
    phase.Fail("unknown phase " + Excerpt(phase.Json().dump(), 40) +
               "; expected \"began\", \"moved\", \"stationary\", \"ended\" or \"canceled\"");
  t.phase = found->phase;

  const bool needsPosition = t.phase == TouchPhase::Began || t.phase == TouchPhase::Moved;
  const bool takesPosition = needsPosition || t.phase == TouchPhase::Ended;
  const bool hasX = touch.Has("x"), hasY = touch.Has("y");
  if ((hasX || hasY) && !takesPosition) touch.Fail(fmt::format("a {} touch takes no x or y", found->name));
  // Coordinates come as a pair: with only x given, the error names y. An "ended" touch may leave
  // out both, and hasPosition then stays false.
  if (hasX != hasY) touch.FailAt(hasX ? "y" : "x", "missing");
  if (needsPosition && !hasX) touch.FailAt("x", "missing");
  if (hasX) {
    t.hasPosition = true;
    t.position = {touch.Required("x").Float(), touch.Required("y").Float()};
  }

  auto it = down.find(t.id);
  if (t.phase == TouchPhase::Began) {
    if (it != down.end()) line.Fail(fmt::format("touch {} began on line {} and is still down", t.id, it->second));
    down[t.id] = lineNumber;
  } else {
    if (it == down.end()) line.Fail(fmt::format("touch {} is not down (no \"began\" for it before)", t.id));
    if (t.phase == TouchPhase::Ended) down.erase(it);
    // A cancel must name a touch that is down, yet it clears them all, so every finger needs a new
    // "began" afterwards.
    if (t.phase == TouchPhase::Canceled) down.clear();
  }
  return t;
}

ScriptGesture ReadGesture(const JsonReader& line) {
  ScriptGesture g;
  static constexpr ScriptGestureKind kKinds[] = {ScriptGestureKind::Tap, ScriptGestureKind::Hold, ScriptGestureKind::Swipe};
  static constexpr const char* kNames[] = {"tap", "hold", "swipe"};
  // The index from Choice is used on both arrays above, so the three lists must keep the same
  // order.
  const size_t kind = line.Required("gesture").Choice({"tap", "hold", "swipe"});
  g.kind = kKinds[kind];
  const std::string name = kNames[kind];

  if (g.kind == ScriptGestureKind::Swipe) line.OnlyKeys({"t", "gesture", "fingers", "from", "to", "duration", "still_at"});
  else line.OnlyKeys({"t", "gesture", "fingers", "at", "duration", "still_at"});

  if (auto f = line.Optional("fingers")) g.fingers = f->Int(1, 2);
  if (g.kind == ScriptGestureKind::Swipe) {
    g.from = Pair(line.Required("from"));
    g.to = Pair(line.Required("to"));
  } else {
    g.from = g.to = Pair(line.Required("at"));
  }
  // A tap without a duration keeps 0; a hold or swipe without one is refused.
  if (g.kind != ScriptGestureKind::Tap || line.Has("duration"))
    g.duration = line.Required("duration", " (a " + name + " needs one)").Float(NumberRange::AtLeast(0));
  if (auto still = line.Optional("still_at")) {
    if (g.fingers != 2) still->Fail("only a two-finger gesture has a still finger");
    g.stillAt = Pair(*still);
  } else {
    // A finger at x 540 gets its partner at 340; one at x 100 gets it at 300, since going left
    // would give a negative x. One-finger gestures get a value here too.
    const float side = g.from.x >= kStillFingerOffset ? -kStillFingerOffset : kStillFingerOffset;
    g.stillAt = g.from + Vec2{side, 0};
  }
  return g;
}

}  // namespace

// Registering a key again replaces its earlier reader.
void InputScriptParser::AddLineKind(std::string key, LineReader parser) { kinds_[std::move(key)] = std::move(parser); }

void InputScriptParser::AddLineKind(std::string key, LineParser parser) {
  // Copied before `key` is moved away, because the lambda needs the name for its messages.
  std::string kind = key;
  // Wraps a parser of plain JSON as a LineReader, sending its InputLineError and JSON library
  // exceptions through line.Fail. Other exceptions pass through unchanged.
  AddLineKind(std::move(key), LineReader([parser = std::move(parser), kind](const JsonReader& line) {
    try {
      return parser(line.Json());
    } catch (const InputLineError& e) {
      line.Fail(e.what());
    } catch (const json::exception& e) {
      line.Fail(kind + ": " + Excerpt(e.what(), 160));
    }
  }));
}

InputScript InputScriptParser::Parse(std::istream& in, const std::string& source) const {
  InputScript script;
  DownTouches down;
  double lastT = 0;
  int lastTLine = 0;
  std::string text;
  // The count rises in the loop header, so skipped blank lines are numbered too and errors match
  // the file.
  for (int lineNumber = 1; std::getline(in, text); ++lineNumber) {
    if (text.find_first_not_of(" \t\r") == std::string::npos) continue;
    const std::string where = fmt::format("line {}", lineNumber);
    try {
      const json document = ParseJson(text, source, kLineLimits);
      const JsonReader line(document, source, where);
      line.ExpectObject("a JSON object");

      ScriptLine entry;
      entry.lineNumber = lineNumber;
      const JsonReader t = line.Required("t", " (every line needs its time in seconds)");
      entry.t = t.Number(NumberRange::AtLeast(0));
      // Equal times are allowed, so several things can happen at once. The first line always
      // passes, as lastT starts at 0 and times are at least 0.
      if (entry.t < lastT)
        t.Fail(fmt::format("{} comes before the {} of line {}; lines must be in time order", entry.t, lastT, lastTLine));

      // Gathers every key that names a kind, so that none and several can be told apart; other
      // keys are left for the chosen reader to judge.
      std::vector<std::string> kinds;
      for (auto& [key, value] : document.items())
        if (key == "touch" || key == "gesture" || kinds_.count(key)) kinds.push_back(key);
      if (kinds.empty()) {
        std::string expected = "\"touch\" or \"gesture\"";
        for (auto& [key, parser] : kinds_) expected += ", " + Quoted(key);
        line.Fail("nothing to do: expected one of " + expected + " beside \"t\"");
      }
      if (kinds.size() > 1) line.Fail("a line does one thing; this one has both " + Quoted(kinds[0]) + " and " + Quoted(kinds[1]));

      const std::string& kind = kinds.front();
      // The built-in kinds are tested first, so a caller's reader registered as "touch" or
      // "gesture" is not reached. For the rest, at() finds its key, since `kinds` took it from
      // kinds_.
      if (kind == "touch") entry.content = ReadTouch(line, lineNumber, down);
      else if (kind == "gesture") entry.content = ReadGesture(line);
      else entry.content = kinds_.at(kind)(line);
      lastT = entry.t;
      lastTLine = lineNumber;
      script.lines.push_back(std::move(entry));
    } catch (const ContentError& e) {
      // A refusal of the parse names no line yet; its path within the line is the field. A line is
      // one line of JSON: "line 1" of a syntax error's place says nothing.
      std::string reason = e.reason();
      if (const size_t at = reason.find("(line 1, column"); at != std::string::npos) reason.erase(at + 1, 8);
      throw InputScriptError(source, lineNumber, e.field(), reason);
    }
  }
  return script;
}

InputScript InputScriptParser::ParseFile(const std::filesystem::path& file) const {
  const std::string shown = QuotedStart(file.string());
  std::ifstream in(file, std::ios::binary);
  if (!in) throw InputScriptError(shown, 0, "", "cannot be read");
  // Read whole and bounded, so an endless source (a device, a pipe) is refused, not eaten.
  std::string text;
  std::array<char, 64 * 1024> chunk;
  while (in) {
    // The last read usually comes up short and sets the fail state, which ends the loop; gcount
    // still tells how many bytes arrived, so they are kept. The size test runs after each chunk,
    // so `text` passes the limit by at most one chunk before the refusal.
    in.read(chunk.data(), chunk.size());
    text.append(chunk.data(), static_cast<size_t>(in.gcount()));
    if (text.size() > kMostScriptBytes)
      throw InputScriptError(shown, 0, "", fmt::format("is larger than {} MB", kMostScriptBytes >> 20));
  }
  // Reaching the end of the file does not set bad(), so this catches only real read errors.
  if (in.bad()) throw InputScriptError(shown, 0, "", fmt::format("cannot be read: {}", std::strerror(errno)));
  std::istringstream lines(text);
  return Parse(lines, shown);
}

}  // namespace engine

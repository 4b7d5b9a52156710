#include "engine/input/input_script_parser.h"

#include <cmath>
#include <cstdint>
#include <fmt/format.h>
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>

namespace engine {
using nlohmann::json;

namespace {

// A second finger that does not say where it rests goes this far beside the first, in reference pixels.
constexpr float kStillFingerOffset = 200.0f;

// A line's reason for refusal; the parse loop adds the line number.
struct Refused {
  std::string reason;
};

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

double Number(const json& j, const std::string& what) {
  if (!j.is_number()) throw Refused{what + ": expected a number, got " + j.dump()};
  const double v = j.get<double>();
  if (!std::isfinite(v)) throw Refused{what + ": expected a finite number"};
  return v;
}

// Positions and durations are held as floats: a number beyond a float's range would become infinite.
float Single(const json& j, const std::string& what) {
  const double v = Number(j, what);
  if (std::fabs(v) > std::numeric_limits<float>::max()) throw Refused{what + ": out of range, got " + j.dump()};
  return static_cast<float>(v);
}

Vec2 Pair(const json& j, const std::string& what) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
    throw Refused{what + ": expected [x, y] in pixels, got " + j.dump()};
  return {Single(j[0], what + "[0]"), Single(j[1], what + "[1]")};
}

void OnlyKeys(const json& object, std::initializer_list<const char*> allowed, const std::string& where) {
  for (auto& [key, value] : object.items()) {
    bool ok = false;
    for (const char* a : allowed) ok = ok || key == a;
    if (!ok) throw Refused{"unknown key " + Quoted(key) + " in " + where};
  }
}

const json& Required(const json& object, const char* key, const std::string& what, const std::string& hint = "") {
  if (!object.contains(key)) throw Refused{what + ": missing" + hint};
  return object[key];
}

struct TouchPhaseName {
  const char* name;
  TouchPhase phase;
};
constexpr TouchPhaseName kPhases[] = {{"began", TouchPhase::Began},       {"moved", TouchPhase::Moved},
                                      {"stationary", TouchPhase::Stationary}, {"ended", TouchPhase::Ended},
                                      {"canceled", TouchPhase::Canceled},   {"cancelled", TouchPhase::Canceled}};

// Which raw touches are down, and since which line, so that the sequence can be checked as it is read.
using DownTouches = std::map<int64_t, int>;

ScriptTouch ReadTouch(const json& line, int lineNumber, DownTouches& down) {
  OnlyKeys(line, {"t", "touch"}, "a touch line");
  const json& touch = line["touch"];
  if (!touch.is_object()) throw Refused{"touch: expected {\"id\", \"phase\", \"x\", \"y\"}, got " + touch.dump()};
  OnlyKeys(touch, {"id", "phase", "x", "y"}, "touch");
  ScriptTouch t;
  const json& id = Required(touch, "id", "touch.id");
  if (!id.is_number_integer() || id.get<int64_t>() < 0 || id.get<int64_t>() > INT32_MAX)
    throw Refused{"touch.id: expected a whole number from 0 to " + std::to_string(INT32_MAX) + ", got " + id.dump()};
  t.id = id.get<int64_t>();
  const json& phase = Required(touch, "phase", "touch.phase");
  const TouchPhaseName* found = nullptr;
  if (phase.is_string())
    for (const TouchPhaseName& p : kPhases)
      if (phase.get<std::string>() == p.name) found = &p;
  if (!found)
    throw Refused{"touch.phase: unknown phase " + phase.dump() +
                  "; expected \"began\", \"moved\", \"stationary\", \"ended\" or \"canceled\""};
  t.phase = found->phase;

  const bool needsPosition = t.phase == TouchPhase::Began || t.phase == TouchPhase::Moved;
  const bool takesPosition = needsPosition || t.phase == TouchPhase::Ended;
  const bool hasX = touch.contains("x"), hasY = touch.contains("y");
  if ((hasX || hasY) && !takesPosition)
    throw Refused{fmt::format("touch: a {} touch takes no x or y", found->name)};
  if (hasX != hasY) throw Refused{hasX ? "touch.y: missing" : "touch.x: missing"};
  if (needsPosition && !hasX) throw Refused{"touch.x: missing"};
  if (hasX) {
    t.hasPosition = true;
    t.position = {Single(touch["x"], "touch.x"), Single(touch["y"], "touch.y")};
  }

  auto it = down.find(t.id);
  if (t.phase == TouchPhase::Began) {
    if (it != down.end()) throw Refused{fmt::format("touch {} began on line {} and is still down", t.id, it->second)};
    down[t.id] = lineNumber;
  } else {
    if (it == down.end()) throw Refused{fmt::format("touch {} is not down (no \"began\" for it before)", t.id)};
    if (t.phase == TouchPhase::Ended) down.erase(it);
    if (t.phase == TouchPhase::Canceled) down.clear();
  }
  return t;
}

ScriptGesture ReadGesture(const json& line) {
  const json& kind = line["gesture"];
  ScriptGesture g;
  const std::string name = kind.is_string() ? kind.get<std::string>() : std::string();
  if (name == "tap") g.kind = ScriptGestureKind::Tap;
  else if (name == "hold") g.kind = ScriptGestureKind::Hold;
  else if (name == "swipe") g.kind = ScriptGestureKind::Swipe;
  else throw Refused{"gesture: unknown gesture " + kind.dump() + "; expected \"tap\", \"hold\" or \"swipe\""};

  const std::string where = "a " + name + " line";
  if (g.kind == ScriptGestureKind::Swipe) OnlyKeys(line, {"t", "gesture", "fingers", "from", "to", "duration", "still_at"}, where);
  else OnlyKeys(line, {"t", "gesture", "fingers", "at", "duration", "still_at"}, where);

  if (line.contains("fingers")) {
    const json& f = line["fingers"];
    // Compared as JSON numbers: converting first would let 2^32 + 1 pass for 1.
    if (!f.is_number_integer() || (f != 1 && f != 2))
      throw Refused{"fingers: expected 1 or 2, got " + f.dump()};
    g.fingers = f.get<int>();
  }
  if (g.kind == ScriptGestureKind::Swipe) {
    g.from = Pair(Required(line, "from", "from"), "from");
    g.to = Pair(Required(line, "to", "to"), "to");
  } else {
    g.from = g.to = Pair(Required(line, "at", "at"), "at");
  }
  if (g.kind != ScriptGestureKind::Tap || line.contains("duration")) {
    const float d = Single(Required(line, "duration", "duration", " (a " + name + " needs one)"), "duration");
    if (d < 0) throw Refused{fmt::format("duration: must be 0 seconds or more, got {}", d)};
    g.duration = d;
  }
  if (line.contains("still_at")) {
    if (g.fingers != 2) throw Refused{"still_at: only a two-finger gesture has a still finger"};
    g.stillAt = Pair(line["still_at"], "still_at");
  } else {
    const float side = g.from.x >= kStillFingerOffset ? -kStillFingerOffset : kStillFingerOffset;
    g.stillAt = g.from + Vec2{side, 0};
  }
  return g;
}

std::string TrimmedJsonError(const std::string& what) {
  // "[json.exception.parse_error.101] parse error at line 1, column 5: ..." -> "column 5: ..."
  const size_t column = what.find("column");
  if (column != std::string::npos) return what.substr(column);
  // "[json.exception.out_of_range.406] number overflow parsing '1e999'" -> "number overflow ..."
  const size_t tag = what.find("] ");
  return tag == std::string::npos ? what : what.substr(tag + 2);
}

}  // namespace

void InputScriptParser::AddLineKind(std::string key, LineParser parser) { kinds_[std::move(key)] = std::move(parser); }

InputScript InputScriptParser::Parse(std::istream& in, const std::string& source) const {
  InputScript script;
  DownTouches down;
  double lastT = 0;
  int lastTLine = 0;
  std::string text;
  for (int lineNumber = 1; std::getline(in, text); ++lineNumber) {
    if (text.find_first_not_of(" \t\r") == std::string::npos) continue;
    try {
      json line;
      try {
        line = json::parse(text);
      } catch (const json::exception& e) {  // a syntax error, or a number too large to read
        throw Refused{"not valid JSON: " + TrimmedJsonError(e.what())};
      }
      if (!line.is_object()) throw Refused{"expected a JSON object, got " + line.dump()};

      ScriptLine entry;
      entry.lineNumber = lineNumber;
      entry.t = Number(Required(line, "t", "t", " (every line needs its time in seconds)"), "t");
      if (entry.t < 0) throw Refused{fmt::format("t: must be 0 or more, got {}", entry.t)};
      if (entry.t < lastT)
        throw Refused{fmt::format("t: {} comes before the {} of line {}; lines must be in time order", entry.t, lastT, lastTLine)};

      std::vector<std::string> kinds;
      for (auto& [key, value] : line.items())
        if (key == "touch" || key == "gesture" || kinds_.count(key)) kinds.push_back(key);
      if (kinds.empty()) {
        std::string expected = "\"touch\" or \"gesture\"";
        for (auto& [key, parser] : kinds_) expected += ", " + Quoted(key);
        throw Refused{"nothing to do: expected one of " + expected + " beside \"t\""};
      }
      if (kinds.size() > 1) throw Refused{"a line does one thing; this one has both " + Quoted(kinds[0]) + " and " + Quoted(kinds[1])};

      const std::string& kind = kinds.front();
      if (kind == "touch") {
        entry.content = ReadTouch(line, lineNumber, down);
      } else if (kind == "gesture") {
        entry.content = ReadGesture(line);
      } else {
        try {
          entry.content = kinds_.at(kind)(line);
        } catch (const InputLineError& e) {
          throw Refused{e.what()};
        } catch (const json::exception& e) {
          throw Refused{kind + ": " + e.what()};
        }
      }
      lastT = entry.t;
      lastTLine = lineNumber;
      script.lines.push_back(std::move(entry));
    } catch (const Refused& r) {
      throw InputScriptError(source, lineNumber, r.reason);
    }
  }
  return script;
}

InputScript InputScriptParser::ParseFile(const std::filesystem::path& file) const {
  std::ifstream in(file);
  if (!in) throw InputScriptError(file.string(), 0, "cannot be read");
  return Parse(in, file.string());
}

}  // namespace engine

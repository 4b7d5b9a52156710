/*
 * Reads a command line into RunOptions and composes the usage text. One table of common flags
 * serves both jobs, and an executable adds its own flags as a second table. ParseRunOptions finds
 * each argument in the tables, settles its value, then checks and stores it in the branch for its
 * name; values of an executable's own flags are handed back unchecked as pairs. Rules that involve
 * two flags are checked after the loop. The first fault ends the parse with false and a message.
 */
#include "app/common/run_options.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "engine/core/time.h"

#ifndef SKELVANE_DEFAULT_CONTENT
#define SKELVANE_DEFAULT_CONTENT "content"
#endif

namespace app {
namespace {
constexpr float kMaxFrameStep = engine::Time{}.maximumDeltaTime;
// Runs longer than these are a slip of a flag (a tiny --dt, a stray digit), not a test.
constexpr double kMaxSeconds = 1e7;
constexpr double kMaxFrames = 1e9;

// Each name here also needs its branch in ParseRunOptions: a flag listed without one would be
// accepted and have no effect. The order is the order of the usage text.
const std::vector<FlagDefinition>& CommonFlags() {
  static const std::vector<FlagDefinition> flags = {
      {"content", "DIR", "the content folder (default: " SKELVANE_DEFAULT_CONTENT ")"},
      {"save-dir", "DIR", "the folder of the saved state; a fresh folder is a fresh install"},
      {"seed", "N", "the random seed (default: 1)"},
      {"dt", "SECONDS", fmt::format("the fixed frame step, at most {:g} (default: 1/60)", static_cast<double>(kMaxFrameStep))},
      {"max-seconds", "S", "game time to run at most (default: 120; a recorded game plays all its frames)"},
      {"mission", "N", "play mission N"},
      {"survival", "", "play survival (open once mission 5 is won)"},
      {"unlock-all", "", "play any mission, or survival, whatever the saved progress"},
      {"player", "KIND", "idle, bot or script (default: idle)"},
      {"input", "FILE", "scripted touches, gestures and spawns, or a recorded game (JSON lines)"},
      {"trace", "FILE", "event trace as JSON lines, - for standard output (default: none)"},
      {"json", "", "a one-line JSON summary at the end"},
      {"screen", "WxH", "the touch coordinate space in pixels (default: 1080x1920)"},
      {"now", "TIME", "the current UTC time: ISO-8601, e.g. 2026-01-02T03:04:05Z, or whole seconds since 1970-01-01T00:00:00Z (default: the system clock)"},
      {"offline", "", "no internet connection"},
      {"ads", "MODE", "rewarded ads: ready, not-ready or skip (default: ready)"},
      {"rank", "SPELL=RANK", "own a spell at rank 0 (not owned) to 3; repeatable"},
      {"active", "SPELL", "make a spell the active one of its collection (owned at rank 1 at least); repeatable"},
      {"help", "", "this text"},
  };
  return flags;
}

// The whole text must be a number: "1.5s" stops at the s and fails. strtod also reads "nan" and
// "inf", so the callers test with !(x > 0), which is true for nan, and with an upper limit, which
// stops inf.
bool ParseDouble(const std::string& s, double& out) {
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return !s.empty() && end && *end == '\0';
}

// Takes the whole text or fails: "12x" stops at the x, and a leading space, a plus sign or a
// number too large for T fails too.
template <typename T>
bool ParseInt(const std::string& s, T& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

std::string UsageText(const std::string& program, const std::vector<FlagDefinition>& extra,
                      const std::string& saveDirDefault) {
  auto left = [](const FlagDefinition& f) { return "--" + f.name + (f.TakesValue() ? " " + f.value : ""); };
  // A first pass finds the widest left column, the second pads to it. Among the common flags that
  // is "--rank SPELL=RANK" with 17 characters, so "--json" with 6 gets 11 spaces before the gap of
  // two.
  size_t width = 0;
  for (const auto* list : {&CommonFlags(), &extra})
    for (const FlagDefinition& f : *list) width = std::max(width, left(f).size());
  std::string s = fmt::format("usage: {} [flags]\n", program);
  s += "Without --mission or --survival the game starts in its menus and no battle runs.\n\n";
  for (const auto* list : {&CommonFlags(), &extra})
    for (const FlagDefinition& f : *list) {
      std::string help = f.help;
      if (f.name == "save-dir") help += " (default: " + saveDirDefault + ")";
      s += fmt::format("  {:<{}}  {}\n", left(f), width, help);
    }
  return s;
}

// Flags are taken from left to right. A repeated flag replaces its earlier value, except for
// --rank, --active and the executable's own, which collect every one. On false, o may already hold
// the flags read before the fault, so it is not a set of options to run with.
bool ParseRunOptions(int argc, char** argv, const std::vector<FlagDefinition>& extra, RunOptions& o,
                     std::vector<std::pair<std::string, std::string>>& extraValues, std::string& error) {
  o.contentDir = SKELVANE_DEFAULT_CONTENT;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg.rfind("--", 0) != 0) {
      error = fmt::format("unexpected argument \"{}\" (flags start with --)", arg);
      return false;
    }
    std::string name = arg.substr(2), value;
    bool inlineValue = false;
    // Splits at the first equals sign, so "--rank=fire=2" gives the name rank and the value
    // "fire=2", which the rank branch splits again.
    if (size_t eq = name.find('='); eq != std::string::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
      inlineValue = true;
    }
    const FlagDefinition* flag = nullptr;
    bool isExtra = false;
    for (const FlagDefinition& f : CommonFlags())
      if (f.name == name) flag = &f;
    // Searched second, so an executable's own flag wins over a common one of the same name and
    // goes to extraValues.
    for (const FlagDefinition& f : extra)
      if (f.name == name) flag = &f, isExtra = true;
    if (!flag) {
      error = fmt::format("unknown flag --{}", name);
      return false;
    }
    if (flag->TakesValue() && !inlineValue) {
      if (i + 1 >= argc) {
        error = fmt::format("--{} needs a value", name);
        return false;
      }
      // "--input --json" is a forgotten value, not a file named "--json"; "--input=--json" still works.
      if (std::string next = argv[i + 1]; next.rfind("--", 0) == 0) {
        error = fmt::format("--{} needs a value, got the flag {}", name, next);
        return false;
      }
      // Only a double dash was refused above, so "--trace -" and negative numbers get here and
      // meet their flag's own check. Moving i on keeps the value from being read as the next flag.
      value = argv[++i];
    } else if (!flag->TakesValue() && inlineValue) {
      error = fmt::format("--{} takes no value", name);
      return false;
    }
    auto bad = [&](std::string_view expected) {
      error = fmt::format("--{}: expected {}, got \"{}\"", name, expected, value);
      return false;
    };
    if (isExtra) {
      extraValues.emplace_back(name, value);
    } else if (name == "help") {
      error = "help";
      return false;
    } else if (name == "content") {
      std::error_code ec;
      if (value.empty()) return bad("a folder");
      // With the error code the check reports instead of throwing; a path that cannot be examined
      // is refused like a missing one.
      if (!std::filesystem::is_directory(value, ec)) {
        error = fmt::format("--content: no folder \"{}\"", value);
        return false;
      }
      o.contentDir = value;
    } else if (name == "save-dir") {
      if (value.empty()) return bad("a folder");
      // Not checked for existence, unlike --content: GameHost::Prepare takes the folder later and
      // throws StartupError if it cannot.
      o.saveDir = value;
    } else if (name == "seed") {
      if (!ParseInt(value, o.seed)) return bad("a whole number of at least 0");
    } else if (name == "dt") {
      // A longer step would be cut to the engine's longest frame and the run would play less game time
      // than it was asked for.
      if (!ParseDouble(value, o.dt) || !(o.dt > 0) || o.dt > kMaxFrameStep)
        return bad(fmt::format("a number of seconds above 0 and at most {:g}", static_cast<double>(kMaxFrameStep)));
      o.dtGiven = true;
    } else if (name == "max-seconds") {
      if (!ParseDouble(value, o.maxSeconds) || !(o.maxSeconds > 0) || o.maxSeconds > kMaxSeconds)
        return bad(fmt::format("a number of seconds above 0 and at most {:.0f}", kMaxSeconds));
      o.maxSecondsGiven = true;
    } else if (name == "mission") {
      int n = 0;
      if (!ParseInt(value, n) || n < 1) return bad("a mission number of at least 1");
      o.mission = n;
    } else if (name == "survival") {
      o.survival = true;
    } else if (name == "unlock-all") {
      o.unlockAll = true;
    } else if (name == "player") {
      if (value == "idle") o.player = PlayerKind::Idle;
      else if (value == "bot") o.player = PlayerKind::Bot;
      else if (value == "script") o.player = PlayerKind::Script;
      else return bad("idle, bot or script");
    } else if (name == "input") {
      // A folder opens as an empty script on some systems, and the run would pass as if scripted.
      std::error_code ec;
      if (value.empty() || std::filesystem::is_directory(value, ec)) return bad("a file");
      o.inputFile = value;
    } else if (name == "trace") {
      if (value.empty()) return bad("a file or -");
      o.traceFile = value;
    } else if (name == "json") {
      o.json = true;
    } else if (name == "screen") {
      // "1080x1920" splits at index 4 into 1080 and 1920. In "1080x1920x2" the height "1920x2" is
      // not a number to its end, so the value is refused.
      size_t x = value.find('x');
      int w = 0, h = 0;
      if (x == std::string::npos || !ParseInt(value.substr(0, x), w) || !ParseInt(value.substr(x + 1), h) || w < 16 ||
          h < 16 || w > 16384 || h > 16384)
        return bad("WIDTHxHEIGHT in pixels, e.g. 1080x1920");
      o.screenWidth = w;
      o.screenHeight = h;
    } else if (name == "now") {
      // Digits alone are seconds since the epoch, up to the last second of the year 9999, which is
      // where the ISO-8601 form ends too.
      constexpr int64_t kLastSecond = 253402300799;
      int64_t seconds = 0;
      if (!value.empty() && value.find_first_not_of("0123456789") == std::string::npos) {
        if (!ParseInt(value, seconds) || seconds > kLastSecond)
          return bad(fmt::format("seconds since 1970-01-01T00:00:00Z from 0 to {}", kLastSecond));
        o.now = platform::UtcTime(std::chrono::seconds(seconds));
      } else {
        auto parsed = platform::ParseUtcTime(value);
        if (!parsed.Ok()) {
          error = "--now: " + parsed.Error() + " (or whole seconds since 1970-01-01T00:00:00Z)";
          return false;
        }
        o.now = parsed.Value();
      }
    } else if (name == "offline") {
      o.offline = true;
    } else if (name == "ads") {
      auto parsed = platform::ParseAdsMode(value);
      if (!parsed.Ok()) {
        error = "--ads: " + parsed.Error();
        return false;
      }
      o.ads = parsed.Value();
    } else if (name == "rank") {
      // The last equals sign divides, so a key may contain one itself. "fire=2" gives fire at rank
      // 2; "=2" has no key and is refused. Whether the spell exists is judged only once the
      // content is loaded.
      size_t eq = value.rfind('=');
      int rank = -1;
      if (eq == std::string::npos || eq == 0 || !ParseInt(value.substr(eq + 1), rank) || rank < 0 || rank > 3)
        return bad("SPELL=RANK with a rank from 0 to 3");
      o.spellRanks.emplace_back(value.substr(0, eq), rank);
    } else if (name == "active") {
      if (value.empty()) return bad("a spell's key");
      o.activeSpells.push_back(value);
    }
  }
  // Checked here, not in the branches, because the two flags may come in either order.
  if (o.mission && o.survival) {
    error = "--mission and --survival exclude each other";
    return false;
  }
  // The limits on the two flags alone would still allow too many frames: 10000000 seconds at a
  // step of 0.001 makes 10000000000. The defaults, 120 seconds at 1/60, make 7200.
  if (o.maxSeconds / o.dt > kMaxFrames) {
    error = fmt::format("--max-seconds {} at --dt {} would run more than {:.0f} frames", o.maxSeconds, o.dt, kMaxFrames);
    return false;
  }
  if (o.player == PlayerKind::Script && o.inputFile.empty()) {
    error = "--player script needs --input FILE";
    return false;
  }
  return true;
}

}  // namespace app

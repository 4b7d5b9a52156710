#pragma once
// The command-line options the game's executables share, and their parser. Flags keep their meaning
// once added; a bad flag or value is refused with a clear message, never guessed at.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/common/exit_status.h"
#include "platform/ads/ads_mode.h"
#include "platform/device/utc_time.h"

namespace app {

enum class PlayerKind { Idle, Bot, Script };

struct RunOptions {
  std::string contentDir;  // default: the content folder of the source tree
  std::string saveDir;     // default: each program's own (see its --help)
  uint64_t seed = 1;
  double dt = 1.0 / 60.0;
  double maxSeconds = 120;
  // Whether the flags were given, for a program that honours them only when asked (the window).
  bool dtGiven = false;
  bool maxSecondsGiven = false;
  std::optional<int> mission;  // none: survival or menus
  bool survival = false;
  bool unlockAll = false;  // locked missions and survival are played all the same
  PlayerKind player = PlayerKind::Idle;
  std::string inputFile;
  std::string traceFile;  // "-" is standard output
  bool json = false;
  int screenWidth = 1080;
  int screenHeight = 1920;
  std::optional<platform::UtcTime> now;  // the injectable clock's start; none: the system clock
  bool offline = false;
  platform::AdsMode ads = platform::AdsMode::Ready;
  // --rank <spell>=<rank> and --active <spell>, in order of appearance: saved before the first scene
  // loads, as if the spell book had bought and chosen them. Spells are named by their Key.
  std::vector<std::pair<std::string, int>> spellRanks;
  std::vector<std::string> activeSpells;
};

struct FlagDefinition {
  std::string name;   // without the leading dashes
  std::string value;  // what the value is called in --help ("DIR"); empty for a flag without a value
  std::string help;   // with the default, where there is one
  bool TakesValue() const { return !value.empty(); }
};

// Parses argv into options. On a fault returns false with `error` set ("--dt: expected a number of
// seconds above 0, got \"x\""). `extra` lists flags that only one executable knows; their values go to
// `extraValues` in order of appearance.
bool ParseRunOptions(int argc, char** argv, const std::vector<FlagDefinition>& extra, RunOptions& options,
                     std::vector<std::pair<std::string, std::string>>& extraValues, std::string& error);

// --help: every flag in one aligned table. `saveDirDefault` says where the program keeps saved state
// without --save-dir.
std::string UsageText(const std::string& program, const std::vector<FlagDefinition>& extra,
                      const std::string& saveDirDefault);

}  // namespace app

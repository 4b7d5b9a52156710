#pragma once
// The simulator's flags for the player's possessions, so a test can start a battle as a player who
// already owns gold and potions and drank one:
//   --give ITEM=N   N more of a catalogue item, written to the save folder before the run
//   --gold N        the gold balance, written to the save folder before the run
//   --potion ITEM   an owned potion chosen for the run's battle, as the potion screen chooses it
//   --level N       the player's level, written to the save folder before the run
// Each is checked in two steps: its form when the flags are read, its item names once the content
// has loaded; a fault ends the run with a message naming the flag.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/common/run_options.h"

namespace engine {
class ContentLibrary;
}

namespace app {

struct ProgressionSetup {
  std::optional<int32_t> gold;
  std::optional<int32_t> level;
  std::vector<std::pair<std::string, int32_t>> gives;  // item name, how many more
  std::vector<std::string> potions;
};

const std::vector<FlagDefinition>& ProgressionFlags();

// Reads one of ProgressionFlags(); false with `error` set on a value of the wrong form.
bool ParseProgressionFlag(const std::string& name, const std::string& value, ProgressionSetup& setup,
                          std::string& error);

// Once the content has loaded and before the first scene: every named item is in the catalogue, the
// potions are of different types; the gold and the given items are saved, and then every potion is
// one the player owns.
bool SaveProgressionSetup(const ProgressionSetup& setup, const engine::ContentLibrary& content, std::string& error);

// Once the scenes have loaded and before the battle starts: the potions are chosen in the item
// manager, as the potion screen chooses them.
void ChoosePotions(const ProgressionSetup& setup);

}  // namespace app

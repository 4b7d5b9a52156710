#pragma once
// The bot's shopping (`--player bot` in a run that starts no battle): between battles it spends the
// gold in the spell book through the book's own screens, by taps on real elements, one at a time and
// with time for each screen to come in, as a person shops. Its plain policy, read from the game's own
// answers (SpellCollection's PlayerCanUnlockSpell and PlayerCanUpgradeSpell):
//   1. buy the cheapest spell that can be bought now (a spell some gesture does not own yet); a bought
//      spell becomes the one its gesture casts;
//   2. else upgrade the gesture's spell that is cast most: the bot casts whatever is ready, so that is
//      the active spell with the shortest cooldown at its rank;
//   3. when nothing more can be bought or upgraded, close the book.
// The book is opened by the button whose click brings it in (the main menu's), wherever it is; at
// start it taps the title's prompt away, and leaves the first-start screen for the main menu.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/world.h"
#include "engine/input/raw_input.h"

namespace app {

class BotShopper {
 public:
  // At most one tap a decision: a finger down on the element's centre this frame, lifted the next.
  void Poll(engine::World& world, double now, engine::RawInputFrame& frame);

 private:
  // The element to tap next, or empty when there is nothing to do.
  std::string NextTap(engine::World& world) const;

  double nextDecision_ = 0;  // unscaled game seconds
  std::optional<engine::Vec2> lifting_;
  int64_t nextId_ = int64_t{1} << 41;  // clear of the script's and the bot's touch ids
};

}  // namespace app

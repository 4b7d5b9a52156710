#pragma once
// The bot player (`--player bot`): plays as a person would, through touches fed into the input model
// and nothing else. It looks at the battlefield as the screen shows it (each invader's place through
// the main camera), and whenever a spell of a collection is ready it performs that collection's
// gesture where it helps most: on the densest group of invaders, the nearer the castle the better.
// It exists to test the game end to end and to balance it.
//
// A collection's gesture is the first the game's table gives it (game/spells/casting_gestures.h),
// made well past the scene's gesture thresholds, starting on the group. One gesture at a time, with
// a frame of no touch between two.
// Told to shop, it spends its gold in the spell book whenever no battle runs (bot_shopper.h).
#include <cstdint>
#include <optional>
#include <vector>

#include "app/common/bot_shopper.h"
#include "engine/input/input_source.h"
#include "engine/math/math.h"

namespace app {

class BotPlayer : public engine::InputSource {
 public:
  // `alongside`: another source whose contacts and actions still play (an input script), or null.
  // `shops`: between battles the bot spends its gold in the spell book (a run that neither starts a
  // battle nor follows a script of its own).
  BotPlayer(engine::InputSource* alongside, bool shops) : alongside_(alongside), shops_(shops) {}

  void Poll(const engine::Time& time, engine::RawInputFrame& frame) override;

 private:
  struct Performance {
    int fingers = 1;
    engine::Vec2 from, to, stillAt;
    float duration = 0;
    double start = 0;
    uint64_t firstPoll = 0;
    bool movingLifted = false;
  };

  // The gesture for the first ready collection with a target on screen, if any.
  std::optional<Performance> Choose(double now) const;
  std::optional<engine::Vec2> Target() const;
  // Lists this frame's fingers; false once the gesture has lifted.
  bool Perform(double now, engine::RawInputFrame& frame);

  engine::InputSource* alongside_;
  bool shops_;
  BotShopper shopper_;
  std::optional<Performance> performing_;
  bool restFrame_ = false;
  uint64_t polls_ = 0;
  int64_t nextId_ = 1'000'000;
  mutable std::vector<engine::Vec2> onScreen_;
};

}  // namespace app

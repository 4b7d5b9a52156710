#pragma once
// What GameManager asks of the parts of the game that judge and tally a battle. The hooks are filled
// once, where the game is assembled (app/common/game_wiring.cpp), and each answers through the part
// named on it. An empty hook means that part of the game is not in this build (or a test left it out),
// and reads as stated on the hook: the game flow then runs by survival rules and tallies nothing,
// without failing.
#include <functional>
#include <optional>

#include "engine/core/subscription.h"
#include "game/core/background_music_type.h"

namespace engine {
class GameObject;
}

namespace game {

struct GameFlowHooks {
  // The mission manager: the running mission's index, or empty in survival. Empty hook: survival.
  std::function<std::optional<int>()> currentMissionIndex;
  // The mission manager: whether the running mission's goal has been met. Empty hook: false.
  std::function<bool()> isSuccess;

  // The player's battle tally: score, gold won and experience won in this battle. Empty hooks: 0.
  std::function<double()> score;
  std::function<double()> goldsWin;
  std::function<double()> experienceWin;

  // The statistics manager: seconds played in this battle. Empty hook: 0.
  std::function<double()> playedSeconds;

  // The King: whether its current life is above 0. Empty hook: alive.
  std::function<bool()> isKingAlive;

  // The battle HUD's star display: told the stars still held after a rank fell. Empty hook: no display.
  std::function<void(int stars)> lostStar;

  // The audio manager: change the background music. Empty hook: no audio manager, nothing heard.
  std::function<void(BackGroundMusicType type)> changeBackGroundMusic;

  // The damage model: a Guard's current life, and a subscription of `onDie` to that Guard's die event
  // (ended when the returned subscription is). Empty hooks: no Guard can be judged or watched, so no
  // rank ever falls.
  std::function<float(const engine::GameObject& guard)> guardLife;
  std::function<engine::Subscription(engine::GameObject& guard, std::function<void()> onDie)> watchGuardDeath;
};

}  // namespace game

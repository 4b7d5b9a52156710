#pragma once
// The one game state every part of the game consults, and the cell that holds it class-wide.
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/event.h"
#include "engine/core/field_codecs.h"

namespace game {

enum class GameState : int32_t {
  PLAY = 0,       // a battle is running
  GAME_OVER = 1,  // the battle has ended and its results are shown
  HIDLE = 2,      // no battle: menus
};

// "PLAY", "GAME_OVER", "HIDLE".
std::string_view ToString(GameState state);

// Reads, compares and assigns like a GameState. A change of value (not a repeated assignment of the
// same one) is told to Changed's subscribers after the value is set: that is how a trace or a debug
// overlay follows the game flow without every writer having to remember to report.
class GameStateCell {
 public:
  explicit GameStateCell(GameState initial) : value_(initial) {}
  GameStateCell(const GameStateCell&) = delete;
  GameStateCell& operator=(const GameStateCell&) = delete;

  operator GameState() const { return value_; }  // NOLINT: reads like the state on purpose
  GameState Get() const { return value_; }
  GameStateCell& operator=(GameState state) {
    if (state == value_) return *this;
    value_ = state;
    Changed.Raise(state);
    return *this;
  }

  engine::Event<GameState> Changed;

 private:
  GameState value_;
};

}  // namespace game

template <>
struct engine::EnumNames<game::GameState> {
  static constexpr std::pair<const char*, game::GameState> values[] = {
      {"PLAY", game::GameState::PLAY},
      {"GAME_OVER", game::GameState::GAME_OVER},
      {"HIDLE", game::GameState::HIDLE},
  };
};

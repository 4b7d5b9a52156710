#pragma once
// A running world for the game's unit tests, in a context of its own (so every class-wide piece of
// game state starts at its program-start value): the platform's in-memory services attached as the
// game reaches them, a mixer for audio sources, the log captured.
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/core/context.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "platform/services.h"
#include "tests/support/log_capture.h"

namespace gametest {

class GameTestWorld {
 public:
  GameTestWorld();
  ~GameTestWorld();
  GameTestWorld(const GameTestWorld&) = delete;
  GameTestWorld& operator=(const GameTestWorld&) = delete;

  // An inactive root object: add components, set their authored fields, then Activate to create them.
  engine::GameObject& Dormant(const std::string& name);
  // Steps `frames` frames of `seconds` each.
  void Step(int frames = 1, float seconds = 1.0f / 60.0f);

  // In this order, so the world's objects go before the mixer they play through and the services
  // they may reach, and all of them while their context is current.
  engine::Context context;
 private:
  engine::ContextScope current_{context};

 public:
  platform::TestServices test = platform::MakeTestServices();
  engine::Mixer mixer;
  // Lines logged while the world lives (not echoed).
  testsupport::LogCapture log;
  engine::World world;

  std::vector<std::string> Errors() const { return log.Errors(); }
};

}  // namespace gametest

#pragma once
// Start-up of the whole game, shared by the headless simulator and the window: registers every type
// with the reflection registry, makes the platform services from the run options, loads and validates
// the content, makes the world with the engine's services in their frame phases, and loads the first
// scene. The executables add their own input source, renderer and sound device around it.
#include <memory>
#include <string>

#include "app/common/engine_runtime.h"
#include "app/common/run_options.h"
#include "engine/core/content_library.h"
#include "engine/core/world.h"
#include "platform/services.h"

namespace app {

class GameHost {
 public:
  explicit GameHost(RunOptions options);
  ~GameHost();

  // Makes the services and loads the content (throws engine::ContentError for bad content), saves the
  // spell choices the options ask for (throws RunRefused for an unknown spell), without loading a
  // scene yet, so that observers can subscribe first.
  void Prepare();
  // Loads the first scene of the scene list.
  void Start();

  engine::World& world() { return *world_; }
  engine::ContentLibrary& content() { return content_; }
  platform::Services& services() { return services_; }
  EngineRuntime& engine() { return runtime_; }
  const RunOptions& options() const { return options_; }

  // One frame of `seconds` of real time: the services' clocks, the world, and the sound when no
  // device plays it.
  void Step(float seconds);

 private:
  RunOptions options_;
  platform::Services services_;
  EngineRuntime runtime_;  // before the world: the world's sources play through its mixer
  engine::ContentLibrary content_;
  std::unique_ptr<engine::World> world_;
};

// Every library's types, once per process.
void RegisterAllTypes();

}  // namespace app

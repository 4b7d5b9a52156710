#pragma once
// Start-up of the whole game, shared by the headless simulator and the window: registers every type
// with the reflection registry, makes the platform services from the run options, loads and validates
// the content, makes the world with the engine's services in their frame phases, and loads the first
// scene. The executables add their own input source, renderer and sound device around it.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/common/engine_runtime.h"
#include "app/common/run_options.h"
#include "engine/core/content_library.h"
#include "engine/core/world.h"
#include "platform/device/save_folder_lock.h"
#include "platform/services.h"

namespace app {

// The run cannot be set up around its content: the save folder is in use by another game, or cannot
// be made.
class StartupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class GameHost {
 public:
  explicit GameHost(RunOptions options);
  ~GameHost();

  // Takes the save folder, makes the services and loads the content (throws StartupError, or
  // engine::ContentError for bad content), without loading a scene yet, so that observers can
  // subscribe first.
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
  std::optional<platform::SaveFolderLock> saveFolder_;  // before the services, which write into it
  platform::Services services_;
  EngineRuntime runtime_;  // before the world: the world's sources play through its mixer
  engine::ContentLibrary content_;
  std::unique_ptr<engine::World> world_;
};

// Every library's types, once per process.
void RegisterAllTypes();

}  // namespace app

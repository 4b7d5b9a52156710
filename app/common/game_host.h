#pragma once
// Start-up of the whole game, shared by the headless simulator and the window: registers every type
// with the reflection registry, loads and validates the content, makes the world with the engine's
// services in their frame phases, and loads the first scene. The executables add their own input source,
// renderer and sound device around it.
#include <memory>
#include <string>

#include "app/common/run_options.h"
#include "engine/core/content_library.h"
#include "engine/core/world.h"

namespace app {

class GameHost {
 public:
  explicit GameHost(RunOptions options);
  ~GameHost();

  // Throws engine::ContentError for bad content.
  void Start();

  engine::World& world() { return *world_; }
  engine::ContentLibrary& content() { return content_; }
  const RunOptions& options() const { return options_; }

  void Step(float seconds) { world_->Step(seconds); }

 private:
  RunOptions options_;
  engine::ContentLibrary content_;
  std::unique_ptr<engine::World> world_;
};

// Every library's types, once per process.
void RegisterAllTypes();

}  // namespace app

#pragma once
// Start-up of the whole game, shared by the headless simulator and the window: registers every type
// with the reflection registry, makes the platform services from the run options, loads and validates
// the content, connects the game's libraries (game_wiring.h), makes the world with the engine's
// services in their frame phases, and loads the scenes as the game's start-up does. The executables
// add their own input source, renderer and sound device around it.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/common/engine_runtime.h"
#include "app/common/exit_status.h"
#include "app/common/run_options.h"
#include "engine/core/content_library.h"
#include "engine/core/context.h"
#include "engine/core/subscription.h"
#include "engine/core/world.h"
#include "game/ui/menus/application_start.h"
#include "platform/device/save_folder_lock.h"
#include "platform/services.h"

namespace app {

class GameHost {
 public:
  explicit GameHost(RunOptions options);
  ~GameHost();

  // Takes the save folder, makes the services and loads the content (throws StartupError, or
  // engine::ContentError for bad content), saves the spell choices the options ask for (throws
  // RunRefused for an unknown spell), without loading a scene yet, so that observers can subscribe
  // first.
  void Prepare();
  // Starts loading the first scene of the scene list, the launch scene, whose loading screen loads
  // the others, one after another; once the launch scene has loaded, the application's start-up hook
  // runs. Each scene builds over the following frames (a few objects a frame), so no scene may count
  // on another's objects at its first frame. `whenLoaded` runs in the frame the last of the other
  // scenes has loaded (with a list of one scene, the launch scene itself), after that scene's objects
  // have been created; at once when the list is empty. In that frame, before `whenLoaded`, the texts
  // the loaded screens compose are held against the table (the frame's Step throws
  // engine::ContentError for one missing).
  void Start(std::function<void()> whenLoaded = {});
  // Whether every scene of the list has loaded.
  bool Loaded() const { return loaded_; }
  // Ends the run as refused, for what can only be judged once the scenes have loaded (a locked
  // mission) or when its own input comes due (a scripted tap that cannot be made): the frame loops
  // stop, and the executable says why and exits as for a bad flag. The first reason holds.
  void Refuse(std::string message) {
    if (!refusal_) refusal_ = std::move(message);
  }
  const std::optional<std::string>& Refusal() const { return refusal_; }

  engine::World& world() { return *world_; }
  engine::ContentLibrary& content() { return content_; }
  platform::Services& services() { return services_; }
  EngineRuntime& engine() { return runtime_; }
  const RunOptions& options() const { return options_; }

  // One frame of `seconds` of real time, in this game's context: the services' clocks, the world, and
  // the sound when no device plays it.
  void Step(float seconds);
  // The game's context: current from the host's making on; another game in the same process makes
  // its own current in turn (Step does).
  engine::Context& context() { return context_; }
  void MakeCurrent() { context_.MakeCurrent(); }

 private:
  engine::Context context_{engine::Context::Made::Current};  // first: everything below is made in it
  RunOptions options_;
  std::optional<platform::SaveFolderLock> saveFolder_;  // before the services, which write into it
  platform::Services services_;
  EngineRuntime runtime_;  // before the world: the world's sources play through its mixer
  engine::ContentLibrary content_;
  std::unique_ptr<engine::World> world_;
  engine::Subscription sceneLoaded_;
  std::function<void()> whenLoaded_;
  game::ApplicationStart applicationStart_;
  bool launched_ = false;
  bool loaded_ = false;
  std::optional<std::string> refusal_;
};

// Every library's types, once per process.
void RegisterAllTypes();

}  // namespace app

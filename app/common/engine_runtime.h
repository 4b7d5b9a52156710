#pragma once
// The engine's services for one run of the game, in the frame phases the world steps them in: input
// (from whatever source the executable gives: a script, the window) and the UI's touches, physics, animation, particles,
// and the sound mixer with the game's clips. The clip, controller and sprite libraries are loaded
// before the content, because templates and scenes name clips, controllers and sprites and are checked
// when they load.
//
// Sound time advances only by mixing. A window's sound device mixes on its own thread; a run without
// one (the simulator, a window with no sound device) advances the voices by each frame's worth here
// without rendering them, so a clip ends when it would have been heard to end and the game's "is it
// still playing" reads the same either way.
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/animation_system.h"
#include "engine/animation/animator_controller_library.h"
#include "engine/audio/clip_library.h"
#include "engine/audio/mixer.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/particles/particle_system_updater.h"
#include "engine/physics/physics_system.h"
#include "engine/render/font_atlas.h"
#include "engine/ui/sprite_catalogue.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/text_table.h"

namespace app {

class EngineRuntime {
 public:
  EngineRuntime();
  ~EngineRuntime();
  EngineRuntime(const EngineRuntime&) = delete;
  EngineRuntime& operator=(const EngineRuntime&) = delete;

  // Loads content/sounds, content/animation, content/sprites and content/texts, and bakes the font
  // labels are measured with (throws engine::ContentError for bad files or a missing font).
  void LoadLibraries(const std::filesystem::path& contentDir);
  // Makes the libraries, the mixer, the font and the input the current context's.
  void MakeCurrent();
  // Makes them current and adds every system to the world, each in its phase.
  void Attach(engine::World& world);
  void Detach(engine::World& world);

  void SetInputSource(engine::InputSource* source) { input_.SetSource(source); }
  // Whether this runtime mixes the sound itself each frame (true until a device takes over).
  void SetMixesItself(bool mixesItself) { mixesItself_ = mixesItself; }
  // Advances the sound by `realSeconds` when no device does.
  void AdvanceSound(double realSeconds);

  engine::Mixer& mixer() { return mixer_; }
  engine::InputSystem& input() { return input_; }
  engine::UiEventSystem& uiEvents() { return uiEvents_; }
  const engine::SpriteCatalogue& sprites() const { return sprites_; }
  const engine::TextTable& texts() const { return texts_; }
  // The font labels are measured with (the window draws with its own bake of the same faces).
  const engine::FontAtlas& font() const { return *font_; }

 private:
  engine::Mixer mixer_;
  engine::AudioClipLibrary clips_;
  engine::AnimatorControllerLibrary controllers_;
  engine::SpriteCatalogue sprites_;
  engine::TextTable texts_;
  std::optional<engine::FontAtlas> font_;
  engine::InputSystem input_;
  engine::UiEventSystem uiEvents_;
  std::unique_ptr<engine::PhysicsSystem> physics_;
  engine::AnimationSystem animation_;
  engine::ParticleSystemUpdater particles_;
  bool mixesItself_ = true;
  double soundOwed_ = 0;  // frames of sound due but not yet mixed, as a fraction carries over
};

}  // namespace app

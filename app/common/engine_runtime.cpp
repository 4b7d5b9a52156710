/*
 * Loads the libraries, publishes them to the current context and places the systems in a world's
 * frame phases. LoadLibraries comes before Attach, which makes whatever is loaded current; Detach
 * undoes the registration.
 */
#include "app/common/engine_runtime.h"

#include <cmath>

#include "engine/core/content_error.h"
#include "engine/ui/text.h"

namespace app {

// The clips take their rate from the mixer, which works because mixer_ is declared before clips_
// and so is constructed first.
EngineRuntime::EngineRuntime() : clips_(mixer_.SampleRate()) { mixer_.MakeCurrent(); }

// Text holds a pointer into font_, so it is cleared before that member is destroyed.
EngineRuntime::~EngineRuntime() { engine::Text::SetFont(nullptr); }

void EngineRuntime::LoadLibraries(const std::filesystem::path& contentDir) {
  clips_.LoadFolder(contentDir / "sounds");
  sprites_.Load(contentDir);  // before the controllers, whose keys may name sprites
  controllers_.LoadFolder(contentDir / "animation");
  texts_.Load(contentDir);
  if (!font_) {
    std::string error;
    font_ = engine::FontAtlas::Bake(engine::DefaultFontAtlasSettings(), error);
    if (!font_) throw engine::ContentError(error);
  }
  engine::Text::SetFont(&*font_);
}

void EngineRuntime::MakeCurrent() {
  mixer_.MakeCurrent();
  clips_.MakeCurrent();
  controllers_.MakeCurrent();
  sprites_.MakeCurrent();
  texts_.MakeCurrent();
  if (font_) engine::Text::SetFont(&*font_);
  input_.MakeCurrent();
}

void EngineRuntime::Attach(engine::World& world) {
  MakeCurrent();
  world.AddSystem(engine::FramePhase::Input, &input_);
  world.AddSystem(engine::FramePhase::Input, &uiEvents_);  // after the input: it reads this frame's touches
  physics_ = std::make_unique<engine::PhysicsSystem>(world);  // it takes its phase itself
  world.AddSystem(engine::FramePhase::Animation, &animation_);
  world.AddSystem(engine::FramePhase::Particles, &particles_);
}

void EngineRuntime::Detach(engine::World& world) {
  world.RemoveSystem(&input_);
  world.RemoveSystem(&uiEvents_);
  world.RemoveSystem(&animation_);
  world.RemoveSystem(&particles_);
  // Physics is bound to one world when constructed, so the next Attach builds a new one.
  physics_.reset();
}

void EngineRuntime::AdvanceSound(double realSeconds) {
  if (!mixesItself_) return;
  soundOwed_ += realSeconds * mixer_.SampleRate();
  // Only whole frames are mixed: 0.0167 s at 44100 Hz owes 736.47, so 736 advance and 0.47 carries
  // over.
  const int frames = static_cast<int>(std::floor(soundOwed_));
  if (frames <= 0) return;
  soundOwed_ -= frames;
  mixer_.Advance(frames);
}

}  // namespace app

#pragma once
// The scene's main camera, cached: looked up again only when nothing is cached or the cached camera
// has been destroyed (a scene reload), so per-frame callers pay one weak-reference check.
#include "engine/core/context.h"
#include "engine/camera/camera.h"
#include "engine/core/object.h"

namespace game {

class VellCamera {
 public:
  // The main camera (the engine's: active and tagged "MainCamera"), or null when the scene has none.
  static engine::Camera* main();

 private:
  static inline engine::InContext<engine::Ref<engine::Camera>> cached;
};

}  // namespace game

/*
 * Answers from the weak reference first and searches again only when it is empty.
 */
#include "game/core/vell_camera.h"

namespace game {

engine::Camera* VellCamera::main() {
  if (engine::Camera* camera = cached().Get()) return camera;
  cached() = engine::Camera::Main();
  return cached().Get();
}

}  // namespace game

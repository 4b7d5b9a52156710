#pragma once
// The window's (or the browser page's) input as the engine's input system wants it: each frame, the
// contacts (mouse-played and touch-screen fingers, engine/backends/sdl and engine/backends/web)
// become a RawInputFrame.
//
// The desktop names contacts by small finger numbers that come back as soon as a finger lifts, and a
// finger can lift and land again within one frame; the engine follows contacts by an identity that
// must not be reused while it is still being followed. So every touch-down gets a fresh identity.
// A contact taken away by the system (the window lost focus) cancels every touch. A script given with
// --input plays alongside: its contacts join the frame after the window's, under identities of its
// own, which the window's (counted from 2^32 up) never meet.
#include <cstdint>
#include <map>

#include "engine/backends/touchscreen/desktop_input.h"
#include "engine/input/input_source.h"

namespace app {

class WindowInputSource final : public engine::InputSource {
 public:
  // Reads `desktop`, then `script` if there is one, at each Poll; both must outlive this source.
  explicit WindowInputSource(const engine::DesktopInput& desktop, engine::InputSource* script = nullptr)
      : desktop_(desktop), script_(script) {}

  void Poll(const engine::Time& time, engine::RawInputFrame& frame) override;

 private:
  const engine::DesktopInput& desktop_;
  engine::InputSource* script_;
  std::map<int, int64_t> identities_;  // finger number -> identity of its current contact
  int64_t nextIdentity_ = int64_t{1} << 32;
};

}  // namespace app

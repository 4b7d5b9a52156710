#pragma once
// The screen's contacts as the engine's input system wants them, for the window and the browser page
// alike (engine/backends/touchscreen): each frame, the contacts become a RawInputFrame under their
// identities. A contact taken away by the system (the window lost focus) cancels every touch. A
// script given with --input plays alongside: its contacts join the frame after the screen's.
#include "engine/backends/touchscreen/screen_contacts.h"
#include "engine/input/input_source.h"

namespace app {

class TouchScreenInputSource final : public engine::InputSource {
 public:
  // Reads `screen`, then `script` if there is one, at each Poll; both must outlive this source.
  explicit TouchScreenInputSource(const engine::ScreenContacts& screen, engine::InputSource* script = nullptr)
      : screen_(screen), script_(script) {}

  void Poll(const engine::Time& time, engine::RawInputFrame& frame) override;

 private:
  const engine::ScreenContacts& screen_;
  engine::InputSource* script_;
};

}  // namespace app

#pragma once
// The game as it starts for a returning player, on its own content and a fresh save folder, with the
// clock at a chosen instant that moves only with the frames: start-up over, the title tapped away,
// the main menu shown.
#include <filesystem>
#include <functional>
#include <string>

#include "app/common/game_host.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "platform/device/utc_time.h"
#include "tests/support/temp_folder.h"

namespace menutest {

class MenuWorld {
 public:
  // `beforeStart` writes the saved state the game then starts on, as an earlier run would have left it.
  explicit MenuWorld(const std::string& now, const std::function<void()>& beforeStart = {});
  ~MenuWorld();

  engine::World& world() { return host.world(); }
  engine::GameObject* Find(const std::string& path) const { return host.world().FindObject(path); }
  // Frames of 1/60 s until `seconds` have gone (clock included).
  void Seconds(double seconds);
  void SetOnline(bool online);
  platform::UtcTime Now();
  // The toast shown on the game's own canvas; empty when none shows.
  std::string Toast() const;
  std::string TextOf(const std::string& path) const;
  bool Shown(const std::string& path) const;

  testsupport::TempFolder save{"menu_world"};
  mutable app::GameHost host;
};

}  // namespace menutest

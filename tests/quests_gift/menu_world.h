#pragma once
// The game as it starts, on its own content and a fresh save folder, with the clock at a chosen
// instant that moves only with the frames: the scenes loaded, the screens of the menus at hand.
#include <filesystem>
#include <string>

#include "app/common/game_host.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "platform/device/utc_time.h"
#include "tests/support/temp_folder.h"

namespace menutest {

class MenuWorld {
 public:
  explicit MenuWorld(const std::string& now);
  ~MenuWorld();

  engine::World& world() { return host.world(); }
  // A copy of a template under the canvas, made active.
  engine::GameObject& Place(const std::string& templateName);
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

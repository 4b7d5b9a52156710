/*
 * Brings the game up to its main menu on its own content, then lets a test drive it frame by
 * frame. The constructor writes the saved state between preparing and starting the host, so that
 * start-up already finds it. It then steps until the menu shows and runs what the title's tap
 * would run. Afterwards Seconds moves game and clock on together, and the lookups read live
 * objects by path, giving an empty text or false when nothing is there.
 */
#include "tests/quests_gift/menu_world.h"

#include <cmath>

#include "engine/ui/text.h"
#include "game/saved_state/vell_player_prefs.h"
#include "game/ui/battle/tap_to_continue.h"

namespace menutest {
namespace {

app::RunOptions Options(const testsupport::TempFolder& save, const std::string& now) {
  app::RunOptions options;
  options.contentDir = (std::filesystem::path(SKELVANE_SOURCE_DIR) / "content").string();
  options.saveDir = save.Path("save").string();
  options.now = platform::ParseUtcTime(now).Value();
  return options;
}

}  // namespace

MenuWorld::MenuWorld(const std::string& now, const std::function<void()>& beforeStart) : host(Options(save, now)) {
  host.Prepare();
  host.world().MakeCurrent();
  // A player who has met the game before: start-up ends on the main menu.
  game::VellPlayerPrefs::SetTutorialDisplayed("FirstStart", true);
  if (beforeStart) beforeStart();
  host.Start();
  // Waits for 600 frames at most, ten seconds of game time.
  for (int frame = 0; frame < 600 && !Shown("Canvas/HidlePanel"); ++frame) host.Step(1.0f / 60.0f);
  // The title waits for its tap.
  if (game::TapToContinue* prompt = game::TapToContinue::Instance(); prompt && prompt->OnContinue) {
    auto next = std::move(prompt->OnContinue);
    prompt->gameObject().SetActive(false);
    next();
  }
  Seconds(1);
}

MenuWorld::~MenuWorld() = default;

void MenuWorld::Seconds(double seconds) {
  // Rounded to the nearest frame, so 1.0 / 60 gives one frame and 0.1 gives six even if the
  // product falls just short.
  const int frames = static_cast<int>(std::lround(seconds * 60));
  for (int i = 0; i < frames; ++i) host.Step(1.0f / 60.0f);
}

void MenuWorld::SetOnline(bool online) {
  auto* application = dynamic_cast<platform::LocalApplication*>(host.services().application.get());
  application->SetInternetReachability(online ? platform::NetworkReachability::ViaLocalAreaNetwork
                                              : platform::NetworkReachability::NotReachable);
}

platform::UtcTime MenuWorld::Now() { return host.services().clock->UtcNow(); }

std::string MenuWorld::TextOf(const std::string& path) const {
  const engine::GameObject* object = Find(path);
  const engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
  return text ? std::string(text->text()) : std::string();
}

bool MenuWorld::Shown(const std::string& path) const {
  const engine::GameObject* object = Find(path);
  return object && object->ActiveInHierarchy();
}

std::string MenuWorld::Toast() const { return Shown("Canvas/Toast") ? TextOf("Canvas/Toast") : std::string(); }

}  // namespace menutest

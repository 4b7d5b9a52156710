/*
 * Assembles the game in three stages. Prepare builds everything that needs no scene, Start asks
 * for the first scene and listens until the rest have loaded, and Step drives services, world and
 * sound once a frame. Prepare must come first, because Start and Step use the world it makes.
 * Loading goes on over the world's frames, so unless the scene list is empty the caller has to
 * keep stepping for Loaded to turn true.
 */
#include "app/common/game_host.h"

#include "app/common/game_wiring.h"
#include "app/common/spell_choices.h"
#include "app/common/store_notices_content.h"
#include "engine/input/screen.h"
#include "engine/core/random.h"
#include "engine/ui/canvas.h"
#include "game/core/game_platform.h"
#include "game/spells/spell_catalogue_check.h"
#include "game/ui/battle/battle_texts.h"
#include "game/ui/menus/menu_texts.h"

namespace app {

GameHost::GameHost(RunOptions options) : options_(std::move(options)) {}
GameHost::~GameHost() {
  // Another game in the process may have made its own context current since the last Step.
  context_.MakeCurrent();
  // Scene objects may still hold on to services while they are told of their destruction.
  if (world_) runtime_.Detach(*world_);
  // Ends the world while every other member still stands; left to the members' own order,
  // sceneLoaded_ and applicationStart_ would go before it.
  world_.reset();
}

void GameHost::Prepare() {
  RegisterAllTypes();
  // Before anything draws from it: content loading may already (a template's random start values).
  engine::Random::Global().Seed(options_.seed);
  platform::LocalServiceSettings settings;
  // Without a folder in the options the settings keep their own default.
  if (!options_.saveDir.empty()) settings.saveFolder = options_.saveDir;
  std::string error;
  saveFolder_ = platform::SaveFolderLock::Acquire(settings.saveFolder, error);
  if (!saveFolder_) throw StartupError(error);
  settings.now = options_.now;
  settings.offline = options_.offline;
  settings.adsMode = options_.ads;
  settings.storeNotices = LoadStoreNotices(options_.contentDir);
  services_ = platform::MakeLocalServices(settings);
  game::GamePlatform::Attach(services_);
  const engine::Vec2 screen{static_cast<float>(options_.screenWidth), static_cast<float>(options_.screenHeight)};
  engine::Canvas::SetScreen({screen, {{0, 0}, screen}});
  InstallGameHooks();
  runtime_.LoadLibraries(options_.contentDir);
  content_.Load(options_.contentDir);
  content_.ValidateScenes();
  game::CheckSpellEntities(content_);
  ApplySpellChoices(options_, content_);
  engine::Screen::SetReferenceSize({static_cast<float>(options_.screenWidth), static_cast<float>(options_.screenHeight)});
  world_ = std::make_unique<engine::World>();
  world_->SetSceneSource(&content_);
  runtime_.Attach(*world_);
}

void GameHost::Start(std::function<void()> whenLoaded) {
  whenLoaded_ = std::move(whenLoaded);
  const std::vector<std::string>& scenes = content_.SceneNames();
  if (scenes.empty()) {
    loaded_ = true;
    if (whenLoaded_) whenLoaded_();
    return;
  }
  sceneLoaded_ = world_->OnSceneLoaded.Listen([this](int index, const std::string&, engine::SceneLoadMode) {
    // The start-up hook runs once, even if the launch scene is loaded again while the others are
    // still on their way.
    if (index == 0 && !launched_) {
      launched_ = true;
      applicationStart_.OnRuntimeMethodLoad(services_);
    }
    const std::vector<std::string>& list = content_.SceneNames();
    const std::vector<engine::LoadedScene>& there = world_->LoadedScenes();
    auto isThere = [&](int i) {
      for (const engine::LoadedScene& scene : there)
        if (scene.index == i) return true;
      return false;
    };
    // The launch scene is waited for only when it is alone: with three scenes indices 1 and 2 must
    // be there, with one scene index 0.
    for (int i = list.size() > 1 ? 1 : 0; i < static_cast<int>(list.size()); ++i)
      if (!isThere(i)) return;
    loaded_ = true;
    sceneLoaded_.Reset();
    // The screens are known only once their scenes are there; still before the first frame is shown.
    game::CheckBattleTexts(*world_);
    game::CheckMenuTexts(*world_);
    if (whenLoaded_) whenLoaded_();
  });
  world_->LoadSceneAsync(scenes.front(), engine::SceneLoadMode::Single);
}

void GameHost::Step(float seconds) {
  context_.MakeCurrent();
  services_.Tick(seconds);
  world_->Step(seconds);
  runtime_.AdvanceSound(seconds);
}

}  // namespace app

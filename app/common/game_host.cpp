#include "app/common/game_host.h"

#include "app/common/store_notices_content.h"
#include "engine/core/random.h"
#include "engine/ui/canvas.h"
#include "game/core/game_platform.h"

namespace app {

GameHost::GameHost(RunOptions options) : options_(std::move(options)) {}
GameHost::~GameHost() {
  // Scene objects may still hold on to services while they are told of their destruction.
  if (world_) runtime_.Detach(*world_);
  world_.reset();
}

void GameHost::Prepare() {
  RegisterAllTypes();
  // Before anything draws from it: content loading may already (a template's random start values).
  engine::Random::Global().Seed(options_.seed);
  platform::LocalServiceSettings settings;
  if (!options_.saveDir.empty()) settings.saveFolder = options_.saveDir;
  settings.now = options_.now;
  settings.offline = options_.offline;
  settings.adsMode = options_.ads;
  settings.storeNotices = LoadStoreNotices(options_.contentDir);
  services_ = platform::MakeLocalServices(settings);
  game::GamePlatform::Attach(services_);
  const engine::Vec2 screen{static_cast<float>(options_.screenWidth), static_cast<float>(options_.screenHeight)};
  engine::Canvas::SetScreen({screen, {{0, 0}, screen}});
  runtime_.LoadLibraries(options_.contentDir);
  content_.Load(options_.contentDir);
  content_.ValidateScenes();
  world_ = std::make_unique<engine::World>();
  world_->SetSceneSource(&content_);
  runtime_.Attach(*world_);
}

void GameHost::Start() {
  // The first scene replaces whatever is loaded; the others of the list join it.
  const std::vector<std::string>& scenes = content_.SceneNames();
  for (size_t i = 0; i < scenes.size(); ++i)
    world_->LoadScene(scenes[i], i == 0 ? engine::SceneLoadMode::Single : engine::SceneLoadMode::Additive);
}

void GameHost::Step(float seconds) {
  services_.Tick(seconds);
  world_->Step(seconds);
  runtime_.AdvanceSound(seconds);
}

}  // namespace app

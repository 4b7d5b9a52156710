#include "app/common/game_host.h"

namespace app {

GameHost::GameHost(RunOptions options) : options_(std::move(options)) {}
GameHost::~GameHost() {
  // Scene objects may still hold on to services while they are told of their destruction.
  world_.reset();
}

void GameHost::Prepare() {
  RegisterAllTypes();
  platform::LocalServiceSettings settings;
  if (!options_.saveDir.empty()) settings.saveFolder = options_.saveDir;
  settings.now = options_.now;
  settings.offline = options_.offline;
  settings.adsMode = options_.ads;
  services_ = platform::MakeLocalServices(settings);
  content_.Load(options_.contentDir);
  content_.ValidateScenes();
  world_ = std::make_unique<engine::World>();
  world_->SetSceneSource(&content_);
}

void GameHost::Start() {
  std::string first = content_.SceneName(0);
  if (!first.empty()) world_->LoadScene(first);
}

void GameHost::Step(float seconds) {
  services_.Tick(seconds);
  world_->Step(seconds);
}

}  // namespace app

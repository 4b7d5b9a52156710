#include "app/common/game_host.h"

#include <filesystem>

namespace app {

GameHost::GameHost(RunOptions options) : options_(std::move(options)) {}
GameHost::~GameHost() = default;

void GameHost::Start() {
  RegisterAllTypes();
  content_.Load(options_.contentDir);
  content_.ValidateScenes();
  world_ = std::make_unique<engine::World>();
  world_->SetSceneSource(&content_);
  std::string first = content_.SceneName(0);
  if (!first.empty()) world_->LoadScene(first);
}

}  // namespace app

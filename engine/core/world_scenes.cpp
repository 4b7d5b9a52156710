// The world's scene loading: single and additive loads, built a few root objects a frame (or at once),
// brought to life together and announced once loaded.
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

// ---- scenes -----------------------------------------------------------------------------------------

void World::UnloadForSingle() {
  std::vector<GameObject*> doomed;
  for (GameObject* r : roots_)
    if (!r->survivesLoads_ && !r->dormant_) doomed.push_back(r);
  for (GameObject* r : doomed) DestroyNow(*r);
  loadedScenes_.clear();
}

bool World::LoadScene(const std::string& name, SceneLoadMode mode) {
  const SceneLoad* load = LoadSceneAsync(name, mode);
  if (!load) return false;
  if (inStep_) {
    // The caller may be one of the objects a single load destroys: finish at this frame's scene-load
    // step, in one go, once every callback of the frame has returned.
    loads_.back()->whole = true;
    return true;
  }
  while (!load->isDone) StepSceneLoads();
  return true;
}

const SceneLoad* World::LoadSceneAsync(const std::string& name, SceneLoadMode mode) {
  int index = sceneSource_ ? sceneSource_->SceneIndex(name) : -1;
  if (index < 0) {
    LogError("no scene named \"{}\"", name);
    return nullptr;
  }
  auto pending = std::make_unique<PendingLoad>();
  pending->load = {name, index, mode, 0, false};
  pending->builder = sceneSource_->BeginScene(name);
  loads_.push_back(std::move(pending));
  return &loads_.back()->load;
}

void World::StepSceneLoads() {
  for (size_t i = 0; i < loads_.size(); ++i) {
    PendingLoad& p = *loads_[i];
    if (p.load.isDone) continue;
    // Eight root objects a frame keeps a loading screen moving without stalling a frame.
    bool built = p.builder->Step(*this, p.load.index, inStep_ && !p.whole ? 8 : INT_MAX);
    p.load.progress = built ? 1.0f : p.builder->Progress();
    if (!built) continue;
    if (p.load.mode == SceneLoadMode::Single) UnloadForSingle();
    std::vector<GameObject*> fresh;
    for (GameObject* r : roots_)
      if (r->dormant_ && r->sceneIndex_ == p.load.index) fresh.push_back(r);
    loadedScenes_.push_back({p.load.index, p.load.name});
    p.builder.reset();
    ActivateTrees(fresh.data(), fresh.size());
    p.load.isDone = true;
    OnSceneLoaded.Raise(p.load.index, p.load.name, p.load.mode);
  }
}

void World::AdoptIntoScene(GameObject& root, int sceneIndex) { root.sceneIndex_ = sceneIndex; }

bool World::LoadingScenes() const {
  for (const auto& pending : loads_)
    if (!pending->load.isDone) return true;
  return false;
}

}  // namespace engine

/*
 * Carries a loading bar across a change of scene and then hands over to the menus. OnCreate starts
 * loading entry 0 of ScenesName; its arrival starts the remaining entries; OnUpdate turns their
 * progress into the bar. `_loadings` doubles as the "still loading" state: once it is reset,
 * OnUpdate does nothing more.
 */
#include "game/ui/menus/ui_transition_scene.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "game/core/game_platform.h"
#include "game/saved_state/vell_player_prefs.h"
#include "game/ui/menus/menu_texts.h"
#include "game/ui/menus/ui_starter.h"
#include "platform/services.h"

namespace game {
namespace {

constexpr float kFloorPerSecond = 0.5f;  // the bar's floor fills in two seconds

std::string ApplicationVersion() {
  platform::Services* services = GamePlatform::Get("the application's version");
  return services ? std::string(services->application->Version()) : std::string();
}

}  // namespace

// An empty saved version means none has been stored yet, and only then are the two quest counters
// set to 0. The test must come before SetGameVersion, which overwrites what it reads.
void UiTransitionScene::UpdateGame() {
  if (VellPlayerPrefs::GameVersion().empty()) {
    VellPlayerPrefs::SetQuestStep("KillsQuest", 0);
    VellPlayerPrefs::SetQuestStep("PlayCountQuest", 0);
  }
  VellPlayerPrefs::SetGameVersion(ApplicationVersion());
}

void UiTransitionScene::OnCreate() {
  UpdateGame();
  // Must precede LoadNextScene: entry 0 is loaded in Single mode, which replaces the current
  // scene, and this object has to outlast it.
  world().SurviveLoads(gameObject());
  LoadNextScene();
  bar_ = 0;
  if (engine::Image* fill = _imageFill.Get()) fill->SetFillAmount(0);
  if (engine::Text* t = _textVersion.Get()) t->SetText(MenuText("VersionPrefix") + ApplicationVersion());
}

void UiTransitionScene::LoadNextScene() {
  _fakeProgress = 0;
  _loadings.emplace();
  if (!ScenesName.empty())
    if (const engine::SceneLoad* load = world().LoadSceneAsync(ScenesName.front(), engine::SceneLoadMode::Single))
      _loadings->push_back(load);
  sceneLoaded_ = world().OnSceneLoaded.Listen(
      [this](int index, const std::string& name, engine::SceneLoadMode mode) { OnSceneLoaded(index, name, mode); });
}

void UiTransitionScene::OnSceneLoaded(int buildIndex, const std::string& name, engine::SceneLoadMode) {
  // Entry 0 is recognised by name, and an announcement with build index 0 is ignored.
  if (buildIndex == 0 || ScenesName.empty() || name != ScenesName.front() || !_loadings || othersStarted_) return;
  // However often entry 0 is announced, the others are loaded once.
  othersStarted_ = true;
  sceneLoaded_.Reset();
  for (size_t i = 1; i < ScenesName.size(); ++i)
    if (const engine::SceneLoad* load = world().LoadSceneAsync(ScenesName[i], engine::SceneLoadMode::Additive))
      _loadings->push_back(load);
}

void UiTransitionScene::OnUpdate() {
  if (!_loadings) return;
  _fakeProgress += world().time().deltaTime * kFloorPerSecond;
  float loaded = 0;
  for (const engine::SceneLoad* load : *_loadings) loaded += load->isDone ? 1.0f : load->progress;
  // Divides by all the scenes listed, not by the loads started, so the bar cannot fill while the
  // additive ones are still to be queued. With three scenes, one done and one at 0.5, real is 1.5
  // / 3 = 0.5; after 0.6 s the time limit is 0.3, and the smaller value, 0.3, is shown. An empty
  // list leaves time alone to fill the bar.
  const float real = ScenesName.empty() ? 1.0f : loaded / static_cast<float>(ScenesName.size());
  bar_ = std::clamp(std::min(_fakeProgress, real), 0.0f, 1.0f);
  if (engine::Image* fill = _imageFill.Get()) fill->SetFillAmount(bar_);
  if (bar_ < 1) return;
  // Resetting here makes the hand-over below happen once, since the next OnUpdate returns at its
  // first line.
  _loadings.reset();
  if (engine::Animator* a = _animator.Get())
    a->SetTrigger(FADE_OUT);
  else
    OutEvent();  // nothing to fade: hand over at once
}

void UiTransitionScene::OutEvent() {
  if (UiStarter* starter = UiStarter::Instance()) starter->Begin();
  world().Destroy(gameObject());
}

// Leaves without calling Begin, so no menu is opened.
void UiTransitionScene::Dismiss() {
  _loadings.reset();
  sceneLoaded_.Reset();
  world().Destroy(gameObject());
}

// The listener captures `this`, so it must not outlive the object.
void UiTransitionScene::OnDestroy() { sceneLoaded_.Reset(); }

}  // namespace game

#pragma once
// The loading screen of the launch scene. On creation it runs the version migration, survives the
// scene loads it starts, and loads `ScenesName`: entry 0 replacing every scene, the others added once
// entry 0 has loaded. Its bar shows the lower of a floor growing by half a scaled second's worth per
// second (so it takes at least two seconds) and the loads' real progress (so it never runs ahead of
// them). Full, it fades out ("t_fadeOut"), whose end calls OutEvent: the starter begins and the
// loading screen goes. A run that goes straight into a battle dismisses it without the starter.
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/subscription.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

class UiTransitionScene : public engine::Component {
 public:
  static constexpr const char* FADE_OUT = "t_fadeOut";

  // Authored.
  std::vector<std::string> ScenesName;
  engine::Ref<engine::Image> _imageFill;
  engine::Ref<engine::Text> _textVersion;
  engine::Ref<engine::Animator> _animator;

  // First launch (no saved version): the continuous quests start from their first step. Every
  // launch then records the running version.
  static void UpdateGame();
  void LoadNextScene();
  void OnSceneLoaded(int buildIndex, const std::string& name, engine::SceneLoadMode mode);
  void OutEvent();
  // Leaves at once, without the fade and without the starter's Begin (the scenes keep loading).
  void Dismiss();
  // The bar's fill, 0 to 1; whether the loads are still followed.
  float Bar() const { return bar_; }
  bool Loading() const { return _loadings.has_value(); }

  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  std::optional<std::vector<const engine::SceneLoad*>> _loadings;
  float _fakeProgress = 0;
  float bar_ = 0;
  bool othersStarted_ = false;
  engine::Subscription sceneLoaded_;
};

}  // namespace game

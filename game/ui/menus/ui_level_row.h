#pragma once
// One mission of the mission list: its title ("Mission {0}"), its objective (masked to "?"s while the
// mission is locked), its three stars, its padlock, and the animations "Flip" (even missions), 
// "b_isBoss", "Locked" and "Unlock". IsUnlocked caches the saved unlock flag as of the last Refresh:
// the difference is what makes the list animate a mission that has just become available, once.
// The row's object carries its Button beside this component, so a tap on a locked row (its button
// not interactable) still reaches Clic and is refused with the error sound and the shake.
// Rows are built once by the list; their parts sit under one child of the row, which the list's
// occlusion switches off while the row is out of view.
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/text.h"
#include "game/missions/level.h"

namespace game {

class UiLevelRow : public engine::Component, public engine::PointerClickHandler {
 public:
  // Authored.
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Text> Name;
  engine::Ref<engine::Text> Missions;
  std::vector<engine::Ref<engine::Image>> Stars;
  engine::Ref<engine::Image> Lock;
  float UnlockDuration = 1;
  std::string StarUnable;
  std::string StarDisable;
  engine::AudioClipPtr _unlockSound;

  bool IsUnlocked = false;

  const Level* GetLevel() const { return _level; }
  void SetLevel(const Level& level);
  void Refresh(bool refreshText);
  // Starts the unlock animation when the mission has become available since the last Refresh.
  bool Unlock();
  void Clic();
  // The objective the row shows for its mission (empty without a quest).
  std::string Objective() const;

  void OnCreate() override;
  void OnActivate() override;
  // A tap on a locked row, whose button is not interactable (an unlocked row's comes from its button).
  void OnPointerClick(const engine::PointerEvent& event) override;

 private:
  engine::Routine UnlockAnimation();
  void ShowKind();
  const Level* _level = nullptr;
  std::vector<float> shadowAlpha_;  // each star's authored shadow, which an earned star shows
};

}  // namespace game

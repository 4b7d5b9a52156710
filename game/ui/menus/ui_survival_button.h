#pragma once
// The survival button of the mission list: its padlock shows until mission 6 is unlocked (mission 5
// won); pressed while locked it only shows a toast; once open it runs the button's authored click
// list, which it takes over on creation.
#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace game {

class UiSurvivalButton : public engine::Component {
 public:
  static constexpr const char* OPENING_MISSION = "6";

  // Authored.
  engine::Ref<engine::GameObject> Lock;

  static bool IsOpen();
  void Click();

  void OnCreate() override;
  void OnActivate() override;

 private:
  engine::CallbackList onClick_;  // the button's own list, taken over
};

}  // namespace game

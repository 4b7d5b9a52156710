#pragma once
// Toggles of which at most one is on (tabs, a choice of spell). Unless `AllowSwitchOff`, one of them
// stays on: the first active one is turned on when none is.
#include <vector>

#include "engine/core/component.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  // Turns every other toggle of the group off (each with its own notice).
  void NotifyOn(Toggle& on);
  bool AnyOn() const;
  const std::vector<Toggle*>& Toggles() const { return toggles_; }

  void OnFirstFrame() override;

 private:
  friend class Toggle;
  std::vector<Toggle*> toggles_;  // active members, in the order they became active
};

}  // namespace engine

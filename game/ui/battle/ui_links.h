#pragma once
// A screen's ways to the other screens, by name. A template cannot name objects of the scene it is
// copied into, so its buttons call Follow("Missions") on their screen's root, and the scene binds each
// name to what it does (a copy of the template overrides this component's Links):
//   template: {"type": "Button", "OnClick": [{"target": ".", "operation": "Follow", "arg": "Missions"}]}
//   scene:    {"type": "UiLinks", "Links": [{"Name": "Missions", "OnFollow": [{"target": "Canvas/LevelsPanel", "operation": "GoIn"}]}]}
// A name the scene does not bind is a logged error, never a silent no-op.
#include <string>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/component.h"

namespace game {

struct UiLink {
  std::string Name;
  engine::CallbackList OnFollow;
};

class UiLinks : public engine::Component {
 public:
  std::vector<UiLink> Links;

  void Follow(const std::string& name);
};

}  // namespace game

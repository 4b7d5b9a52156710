#pragma once
// An interface element kept over a point of the 3-D world: every frame its rectangle's pivot is put
// where the main camera sees `target`. Without a target it stays where it is.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace game {

class UiFollowTarget : public engine::Component {
 public:
  // Authored; either may be empty.
  engine::Ref<engine::GameObject> target;
  engine::Ref<engine::RectTransform> rect;

  void OnUpdate() override;
};

}  // namespace game
